/*
 * Registers `Probe` once, here, and not wherever its header is included.
 */
#include "support/Probe.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Probe);

}  // namespace Vornak::Quenlor
