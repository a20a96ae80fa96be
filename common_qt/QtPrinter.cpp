#include "common_qt/QtPrinter.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>


namespace common {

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
    if (!printer->setPageLayout(a4InPoints())) return false;
    device_ = std::move(printer);
  } else {
    auto pdf = std::make_unique<QPdfWriter>(pdfPath_);
    pdf->setResolution(1200);
    if (!pdf->setPageLayout(a4InPoints())) return false;
    device_ = std::move(pdf);
  }
  pages_ = std::make_unique<PagePainter>(*device_, false);
  if (!pages_->begin()) {
    cancel();
    return false;
  }
  return true;
}

bool QtPrinter::end() {
  const bool ok = pages_ && pages_->end();
  pages_.reset();
  device_.reset();
  return ok;
}

void QtPrinter::cancel() {
  if (pages_) {
    if (auto* printer = dynamic_cast<QPrinter*>(device_.get())) printer->abort();
    pages_->cancel();
  }
  pages_.reset();
  device_.reset();
}

}  // namespace common
