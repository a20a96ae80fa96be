/*
 * Puts pictures and UTF-8 text on the system clipboard through Qt's application-wide clipboard,
 * converting the text to a QString first.
 */
#include "common_qt/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace common {

void QtClipboard::putImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

void QtClipboard::putText(const std::string& utf8) { QGuiApplication::clipboard()->setText(QString::fromStdString(utf8)); }

}  // namespace common
