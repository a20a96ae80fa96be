#pragma once
// Printing through Qt: the default printer, or a PDF file (which tests read back).
#include <QString>
#include <memory>

#include "common_qt/Pages.h"

class QPagedPaintDevice;

namespace common {

class QtPrinter final : public PagesOnDevice {
 public:
  // With a path, the pages go to that PDF file instead of the default printer.
  explicit QtPrinter(QString pdfPath = {});
  ~QtPrinter() override;
  bool begin() override;
  bool end() override;
  void cancel() override;

 private:
  QString pdfPath_;
  std::unique_ptr<QPagedPaintDevice> device_;
};

}  // namespace common
