#include "allineamento.h"

namespace engine {

bool modoAllineamento = false;

} // namespace engine
