#pragma once
#include "platform/forms/form.h"

#include <cstdint>
#include <string>

// Screen texts of the forms, by language, from table TestiVideo of dbTesti.
namespace frame {

// Applies the texts of record (lingua, form name) to the form's labels, check
// boxes and combo boxes (field in DataField), frames, command and option
// buttons (field in Tag), and the caption (field d70). False, after a beep,
// when the record is missing: the designer texts stay.
bool caricaTestiForm(std::int16_t lingua, platform::forms::Form& frm);
// After a language choice: applies the texts of the current language to
// every loaded form but `scelta`, the one the choice was made on, so that a
// form loaded earlier and shown later (the units form, loaded by every menu
// choice) speaks the new language too.
void caricaTestiFormCaricati(const platform::forms::Form& scelta);
// Marks the font character set of the form's texts for the current language.
void impostaCharsetForm(platform::forms::Form& frm);
// Replaces the items of `lst` with the CR LF separated lines of `testo`,
// which is consumed, and selects the earlier position again.
void riempiListaDaTesto(platform::forms::ComboBox& lst, std::string& testo);
// Rewrites the bracketed unit in the caption of a label, button or frame.
void aggiornaEtichettaUnita(QWidget& ctl, const std::string& tipo);

} // namespace frame
