#pragma once
// The saver's own connection to the X server (Qt 6.4 reports 0 x 0 for foreign windows and
// hides its connection), or null when there is no X server.
#include <xcb/xcb.h>

namespace brelmo::plataforma {

xcb_connection_t* conexaoX11();

}  // namespace brelmo::plataforma
