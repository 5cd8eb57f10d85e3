#pragma once
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/gridmodel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace frame {

// What every selection form builds on: controls made at their design place
// with their screen-text field, the grey title strips of the option panels,
// the series code built from the option groups, the offer and position
// boxes that take capitals, and the copy of the result grid.
class FormSelezione : public platform::forms::Form {
    Q_OBJECT
public:
    // A name typed or picked in an offer or position box, without the
    // blanks around it: "IMPIANTO " names the offer "IMPIANTO".
    static std::string nomeDigitato(const platform::forms::ComboBox& c);

protected:
    using Form::Form;

    // A control of this form at (left, top, width, height) twips in `parent`.
    template <class T>
    T* nuovo(QWidget* parent, const std::string& name, int index, int l, int t, int w, int h)
    {
        T* c = add(new T(parent), name, index);
        place(c, l, t, w, h);
        return c;
    }
    // Designer text of a control and the screen-text field that replaces it
    // at load: labels, check and combo boxes name it in DataField, the
    // others in Tag.
    template <class T>
    static T* testo(T* w, const char* caption, const char* campo = nullptr)
    {
        testoControllo(w, caption, campo);
        return w;
    }
    static void testoControllo(QWidget* w, const char* caption, const char* campo);
    // A coloured title strip over a group of options.
    static void striscia(QLabel* l);
    // A heading whose caption stays whole: its font shrinks when the caption
    // is wider than the label.
    static void titoloIntero(QLabel* l);
    // A heading that shows only while a member of the group it names shows.
    static void titoloDelGruppo(QWidget* titolo, const std::vector<QWidget*>& membri);

    // Index of the first checked option of a group between `da` and `a`, or -1.
    static int primoSelezionato(const platform::forms::ControlArray<platform::forms::OptionButton>& g, int da, int a);
    // Appends `indice` to a series code; a group with nothing checked (-1) adds no digit.
    static void aggiungiCifra(std::string& codice, int indice);

    // The series of series code `codice` (field Serie of table serie of the
    // catalogue, in name order) into `serie`, and the code's input mask
    // (DatiInput of table SequenzeInput): nullopt when the code has no mask
    // row. A catalogue that cannot be read is told; the list stays empty and
    // there is no mask.
    static std::optional<std::string> serieEMaschera(const std::string& codice, platform::FillableList& serie);
    // Whether table serie of the catalogue lists a series under `codice`;
    // false when the catalogue cannot be read.
    static bool codiceConSerie(const std::string& codice);
    // Whether a mask shows condition box i: its character i + 1 is "1".
    static bool mostraBox(const std::string& maschera, int i)
    {
        return i < static_cast<int>(maschera.size()) && maschera[i] == '1';
    }

    // Offer and position names are typed in capitals; pasted text stays as it is.
    static void maiuscoleDigitate(platform::forms::ComboBox* c);
    // The offer whose positions the position list holds. Leaving the offer
    // box, or picking an offer, refills the list when the box names another
    // offer: a position picked from the old list goes, one typed stays.
    std::string offertaElencata_;
    // Refills the list of box `c` by `carica`, keeping the text in the box.
    static void ricaricaConTesto(platform::forms::ComboBox& c, const std::function<void()>& carica);
    // Whether box `c` shows the entry picked from its list, not a text typed.
    static bool voceScelta(const platform::forms::ComboBox& c);
    // The whole grid to the clipboard as tab-separated rows, the current
    // row highlighted whole again afterwards; an empty grid only beeps.
    static void copiaGriglia(platform::GridModel& g);

    // Escape does nothing: a selection form closes only from its close
    // command or its close box, so that a stray key loses no results.
    void reject() override {}
};

} // namespace frame
