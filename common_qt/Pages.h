#pragma once
// The games' pages on a Qt paged device (a printer, a PDF writer). Positions and sizes are
// points of an A4 page; they are mapped to device pixels here rather than through the
// painter's transform, so that text is laid out at the device's own resolution.
#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "common/Files.h"
#include "common/Services.h"
#include "common/Worksheets.h"

class QPageLayout;
class QPagedPaintDevice;
class QPdfWriter;

namespace common {

class PagePainter final : public IPrinter {
 public:
  // The device must outlive the painter. With fitToPage the A4 page is scaled down, never
  // distorted, until it fits the device's printable area (a Letter sheet, wide margins);
  // without it a point is a point, as the default printer always printed.
  PagePainter(QPagedPaintDevice& device, bool fitToPage);
  ~PagePainter() override;
  bool begin() override;
  void setFont(const PrintFont& font) override;
  void text(double x, double y, const std::string& utf8) override;
  void fillRect(double x0, double y0, double x1, double y1, Rgb color) override;
  void outlineRect(double x0, double y0, double x1, double y1, Rgb color) override;
  void outlineCapsule(double x0, double y0, double x1, double y1, double radius, Rgb color) override;
  bool newPage() override;
  bool end() override;
  void cancel() override;

  // Device pixels per point of the page (the scale of the fit included).
  double scale() const { return scale_; }

 private:
  QPointF at(double x, double y) const { return {x * scale_, y * scale_}; }
  QPen thinLine(Rgb color) const;

  QPagedPaintDevice& device_;
  bool fitToPage_;
  double scale_ = 1;
  double ascent_ = 0;
  QPainter painter_;
};

// An A4 portrait page layout in points with no margins.
QPageLayout a4InPoints();

// A PDF has no printable area of its own, so its pages keep the edge a printer leaves
// unprinted (a quarter inch): the page printed from the file at its actual size loses no
// identifier at the top of the grid, and stands where the printer put it.
inline constexpr double kPdfMargin = 18;  // points, on every side
QPageLayout a4PdfLayout();

// A printer that owns its device and draws on it through a PagePainter made by begin():
// the drawing calls go there, and do nothing before begin() or after end().
class PagesOnDevice : public IPrinter {
 public:
  void setFont(const PrintFont& font) override;
  void text(double x, double y, const std::string& utf8) override;
  void fillRect(double x0, double y0, double x1, double y1, Rgb color) override;
  void outlineRect(double x0, double y0, double x1, double y1, Rgb color) override;
  void outlineCapsule(double x0, double y0, double x1, double y1, double radius, Rgb color) override;
  bool newPage() override;

 protected:
  std::unique_ptr<PagePainter> pages_;
};

// A PDF document built in memory, so that it reaches its file in one atomic write: A4
// portrait pages, vector text with the fonts embedded.
class PdfDocument final : public PagesOnDevice {
 public:
  PdfDocument(const QString& title, const QString& creator);
  ~PdfDocument() override;
  bool begin() override;
  bool end() override;
  void cancel() override;

  // The finished file, after end().
  const QByteArray& bytes() const { return bytes_; }

 private:
  QString title_, creator_;
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace common

namespace common {

// Where a dialog saving a PDF starts: the folder of the last PDF saved in this run, else
// the documents folder (the home folder when there is none), with `name` as the file.
std::string pdfInitialPath(const std::string& name);
void rememberPdfFolder(const std::string& savedFile);

// Writes a finished document atomically: a failure leaves no partial file and the old
// file, if any, as it was.
WriteResult writePdf(const std::string& path, const QByteArray& bytes);

// A document drawn by `draw` and written to `path`: written, or failed and why.
WorksheetsResult makePdf(const std::string& path, const QString& title, const QString& creator,
                                   const std::function<bool(IPrinter&)>& draw);

// The title of a stack of sheets for a class, with the seed that makes the same stack again.
QString worksheetsTitle(const char* program, std::uint64_t seed);

}  // namespace common

namespace common {

class IDialogs;

// The save dialog of a PDF: PDF filter, overwrite prompt, ".pdf" added to a bare name, and
// the answer-key check box when withKey is given. Remembers the folder chosen.
std::optional<std::string> askPdfName(IDialogs& dialogs, const std::string& title, const std::string& fileName,
                                      bool* withKey);

// "Exportar PDF...": the file dialog, the document drawn by `draw` (given whether the key
// goes on a page of its own), the atomic write; a failure is told in a message titled
// like the command. False when no file was written.
bool exportPdf(IDialogs& dialogs, const std::string& fileName, const QString& documentTitle, const QString& creator,
               bool& withKey, const std::function<bool(IPrinter&, bool withKey)>& draw);

}  // namespace common
