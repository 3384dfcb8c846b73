/*
 * Registers the component, whose methods are all defined in its header.
 */
#include "weapons/sky/Tornado.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Tornado);

}  // namespace Vornak::Quenlor
