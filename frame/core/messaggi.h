#pragma once
#include <cstdint>
#include <string>

namespace frame {

// Shows message `numero` of table Messaggi in the current language (else in
// language 0) followed by `testo`, with the message's buttons, icon and title;
// returns the answer (1 OK ... 6 Yes, 7 No). When the texts file cannot be
// read, a message built into the program (testiavvio.h: the start-up's, the
// causes of a file that does not open, those of the save and the print, and
// every question) is shown in those words with its buttons; any other
// message by its number ("[6700]") with an OK button, and the answer is No.
std::int16_t mostraMessaggio(std::int16_t numero, const std::string& testo = {});

// The text of message `numero` in the current language (else in language 0);
// "" when it has none; the built-in text, else "[numero]", when the texts
// file cannot be read.
std::string testoMessaggio(std::int16_t numero);

// Refuses a box that holds no number as the user's regional settings write
// one: message 2301 naming the box, then how those settings write a number
// with decimals (a user typing the other decimal mark sees which one to use).
std::int16_t mostraNumeroNonValido(const std::string& nomeBox);

// Shows the message of code `codice` in the current language (no fallback)
// with the caller's buttons and icon; a title naming the code.
std::int16_t mostraErrore(const std::string& codice, std::int16_t pulsanti);

} // namespace frame
