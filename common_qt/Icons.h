#pragma once
// The programs' own icons, drawn from a few shapes on a 256-unit square: as pixels for the
// window icons and the PNG sizes of the icon theme, and as an SVG for the scalable one.
#include <QIcon>
#include <QImage>
#include <string>
#include <string_view>

namespace common {

// `program` is the command name: "rovavevu", "tramalex" or "brelmo".
QImage iconImage(std::string_view program, int size);
std::string iconSvg(std::string_view program);
// The icon at the sizes of a window's title bar, for QWidget::setWindowIcon and the application.
QIcon programIcon(std::string_view program);

}  // namespace common
