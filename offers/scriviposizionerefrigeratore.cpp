#include "scriviposizionerefrigeratore.h"

namespace offers {

void scriviPosizioneRefrigeratore(platform::dao::Recordset&, FormRefrigeratoreOfferta&, std::string&)
{
}

} // namespace offers
