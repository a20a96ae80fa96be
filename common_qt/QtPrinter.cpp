#include "common_qt/QtPrinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common_qt/Surface.h"

namespace common {

namespace {
QPageLayout a4EmPontos() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}
}  // namespace

QtPrinter::QtPrinter(QString pdfPath) : pdfPath_(std::move(pdfPath)) {}

QtPrinter::~QtPrinter() { cancel(); }

bool QtPrinter::begin() {
  cancel();
  if (pdfPath_.isEmpty()) {
    // With no printer installed QPrinter still claims to be valid and silently turns into
    // a PDF printer with no file: check the system's printers first.
    if (QPrinterInfo::availablePrinters().isEmpty() || QPrinterInfo::defaultPrinter().isNull()) return false;
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    if (!printer->isValid()) return false;
    printer->setFullPage(false);
    if (!printer->setPageLayout(a4EmPontos())) return false;
    device_ = std::move(printer);
  } else {
    auto pdf = std::make_unique<QPdfWriter>(pdfPath_);
    pdf->setResolution(72);
    if (!pdf->setPageLayout(a4EmPontos())) return false;
    device_ = std::move(pdf);
  }
  if (!painter_.begin(device_.get())) {
    device_.reset();
    return false;
  }
  // Coordinates in points whatever the device's resolution.
  const double escala = device_->logicalDpiX() / 72.0;
  painter_.scale(escala, escala);
  setFont(PrintFont{});
  return true;
}

void QtPrinter::setFont(const PrintFont& f) {
  if (!painter_.isActive()) return;
  QFont fonte(QString::fromStdString(f.name));
  fonte.setBold(f.bold);
  fonte.setItalic(f.italic);
  fonte.setUnderline(f.underline);
  fonte.setStrikeOut(f.strikeOut);
  // Sizes are given in points on a page measured in points.
  fonte.setPixelSize(static_cast<int>(f.points + 0.5));
  painter_.setFont(fonte);
}

void QtPrinter::text(double x, double y, const std::string& utf8) {
  if (!painter_.isActive()) return;
  painter_.setPen(Qt::black);
  const QFontMetricsF m(painter_.font());
  painter_.drawText(QPointF(x, y + m.ascent()), QString::fromStdString(utf8));
}

void QtPrinter::fillRect(double x0, double y0, double x1, double y1, Rgb color) {
  if (!painter_.isActive()) return;
  painter_.fillRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), toQColor(color));
}

void QtPrinter::outlineRect(double x0, double y0, double x1, double y1, Rgb color) {
  if (!painter_.isActive()) return;
  painter_.setPen(QPen(toQColor(color), 0.75));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
}

bool QtPrinter::end() {
  if (!painter_.isActive()) return false;
  const bool ok = painter_.end();
  device_.reset();
  return ok;
}

void QtPrinter::cancel() {
  if (painter_.isActive()) {
    if (auto* printer = dynamic_cast<QPrinter*>(device_.get())) printer->abort();
    painter_.end();
  }
  device_.reset();
}

}  // namespace common
