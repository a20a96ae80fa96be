#include "common_qt/AppSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>

namespace common {

QByteArray wholeScaleFactor(const QByteArray& text) {
  bool ok = false;
  const double f = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(f)) return {};
  return QByteArray::number(std::max(1.0, std::round(f)), 'f', 0);
}

void prepareEnvironment() {
  // A fractional factor would blur the boards: 1.5 becomes 2, 1.25 becomes 1.
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    const QByteArray inteiro = wholeScaleFactor(qgetenv("QT_SCALE_FACTOR"));
    if (inteiro.isEmpty()) qunsetenv("QT_SCALE_FACTOR");
    else qputenv("QT_SCALE_FACTOR", inteiro);
  }
  // The desktop's own factor (Xft.dpi / 96, per-screen factors) is rounded by Qt.
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  // Without this, 144 dpi rounded to 2× would shrink every font to 72 dpi to compensate.
  if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY")) qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
}

void prepareDevicePixels() {
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void installTranslations(QApplication& app) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  auto* tr = new QTranslator(&app);
  if (tr->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(tr);
}

}  // namespace common
