/*
 * Draws the games' A4 pages, given in points, on Qt paged devices and turns them into PDF files.
 * PagePainter wraps a QPainter and multiplies every coordinate by its pixels-per-point scale.
 * PagesOnDevice forwards each drawing call to the PagePainter it holds, and PdfDocument builds
 * that painter on a QPdfWriter that writes into an in-memory buffer. The free functions choose the
 * dialog's starting folder, ask for the file name, run a caller's drawing against a PdfDocument
 * and write the finished bytes in one atomic write. Drawing calls do nothing until begin()
 * succeeds, and bytes() holds the whole file only after end().
 */
#include "common_qt/Pages.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QStandardPaths>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "common/TextosFolhas.h"
#include "common_qt/Surface.h"

namespace common {

namespace {
// A4 in points (210 x 297 mm at 72 points per inch): the size that fitToPage compares with the
// device's printable area.
constexpr double kLarguraA4 = 595.28, kAlturaA4 = 841.89;
// Fine enough that glyph positions are exact to a hundredth of a point.
constexpr int kResolucaoPdf = 1200;
}  // namespace

QPageLayout a4InPoints() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

QPageLayout a4PdfLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin), QPageLayout::Point);
}

PagePainter::PagePainter(QPagedPaintDevice& device, bool fitToPage) : device_(device), fitToPage_(fitToPage) {}

PagePainter::~PagePainter() { cancel(); }

// Ending a painting that is still active lets begin() be called again on the same device. scale_
// is the device's logical dpi over 72, so the 1200 dpi PDF writer gives 1200/72 ≈ 16.67 pixels per
// point. With fitToPage, the smaller of the two area ratios keeps the page undistorted, and the
// 1.0 in the min means it is never enlarged. For a 576 x 756 point area the ratios are 0.968 and
// 0.898, so the scale is multiplied by 0.898. An empty area leaves the scale unchanged.
bool PagePainter::begin() {
  if (painter_.isActive()) painter_.end();
  if (!painter_.begin(&device_)) return false;
  scale_ = device_.logicalDpiX() / 72.0;
  if (fitToPage_) {
    const QRectF area = device_.pageLayout().paintRect(QPageLayout::Point);
    if (area.width() > 0 && area.height() > 0)
      scale_ *= std::min({1.0, area.width() / kLarguraA4, area.height() / kAlturaA4});
  }
  // Sets the default font at once, so ascent_ matches a real font before the first text() call.
  setFont(PrintFont{});
  return true;
}

void PagePainter::setFont(const PrintFont& f) {
  if (!painter_.isActive()) return;
  QFont fonte(QString::fromStdString(f.name));
  fonte.setBold(f.bold);
  fonte.setItalic(f.italic);
  fonte.setUnderline(f.underline);
  fonte.setStrikeOut(f.strikeOut);
  // The outlines as drawn, not snapped to a screen's pixel grid.
  fonte.setHintingPreference(QFont::PreferNoHinting);
  // The size in device pixels is the points times the scale, rounded and kept at least 1. For
  // example, 12 points at 1200 dpi gives 200 pixels.
  fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * scale_))));
  painter_.setFont(fonte);
  // Measured on the device itself, so that text() can treat y as the top of the line: drawText
  // puts the baseline at the point it is given, and text() adds the ascent to get there.
  ascent_ = QFontMetricsF(painter_.font(), &device_).ascent();
}

void PagePainter::text(double x, double y, const std::string& utf8) {
  if (!painter_.isActive()) return;
  // The pen is set on every call because outlineRect and outlineCapsule leave a thin, coloured pen
  // behind.
  painter_.setPen(Qt::black);
  const QPointF p = at(x, y);
  painter_.drawText(QPointF(p.x(), p.y() + ascent_), QString::fromStdString(utf8));
}

void PagePainter::fillRect(double x0, double y0, double x1, double y1, Rgb color) {
  if (!painter_.isActive()) return;
  painter_.fillRect(QRectF(at(x0, y0), at(x1, y1)), toQColor(color));
}

QPen PagePainter::thinLine(Rgb color) const { return QPen(toQColor(color), 0.75 * scale_); }

void PagePainter::outlineRect(double x0, double y0, double x1, double y1, Rgb color) {
  if (!painter_.isActive()) return;
  painter_.setPen(thinLine(color));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRectF(at(x0, y0), at(x1, y1)));
}

// Draws in a rotated frame: the origin moves to the first end and the segment is turned onto the x
// axis. A rounded rectangle 2r high and length+2r long, with radius r, then has semicircular ends
// centred on the two points. For example, (0,0) to (30,40) at scale 1 gives a length of 50 and an
// angle of about 53.13°. save/restore keep the transform and the antialiasing out of later calls.
void PagePainter::outlineCapsule(double x0, double y0, double x1, double y1, double radius, Rgb color) {
  if (!painter_.isActive()) return;
  const QPointF a = at(x0, y0), b = at(x1, y1);
  const double r = radius * scale_;
  const double comprimento = std::hypot(b.x() - a.x(), b.y() - a.y());
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setPen(thinLine(color));
  painter_.setBrush(Qt::NoBrush);
  painter_.translate(a);
  painter_.rotate(std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / M_PI);
  painter_.drawRoundedRect(QRectF(-r, -r, comprimento + 2 * r, 2 * r), r, r);
  painter_.restore();
}

// False while no painting is active, as well as when the device cannot start a page.
bool PagePainter::newPage() { return painter_.isActive() && device_.newPage(); }

bool PagePainter::end() { return painter_.isActive() && painter_.end(); }

void PagePainter::cancel() {
  if (painter_.isActive()) painter_.end();
}

PdfDocument::PdfDocument(const QString& title, const QString& creator) : title_(title), creator_(creator) {}

PdfDocument::~PdfDocument() { cancel(); }

// Throws away any earlier document before starting again. The resolution must be set before
// PagePainter::begin reads logicalDpiX, or scale_ would not be 1200/72. fitToPage is false, so a
// point on the page stays a point in the PDF.
bool PdfDocument::begin() {
  cancel();
  bytes_.clear();
  buffer_.setBuffer(&bytes_);
  if (!buffer_.open(QIODevice::WriteOnly)) return false;
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setTitle(title_);
  writer_->setCreator(creator_);
  writer_->setResolution(kResolucaoPdf);
  if (!writer_->setPageLayout(a4PdfLayout())) return false;
  pages_ = std::make_unique<PagePainter>(*writer_, false);
  return pages_->begin();
}

// Each forwarder does nothing while pages_ is null, that is, before begin() or after end() or
// cancel().
void PagesOnDevice::setFont(const PrintFont& font) {
  if (pages_) pages_->setFont(font);
}
void PagesOnDevice::text(double x, double y, const std::string& utf8) {
  if (pages_) pages_->text(x, y, utf8);
}
void PagesOnDevice::fillRect(double x0, double y0, double x1, double y1, Rgb c) {
  if (pages_) pages_->fillRect(x0, y0, x1, y1, c);
}
void PagesOnDevice::outlineRect(double x0, double y0, double x1, double y1, Rgb c) {
  if (pages_) pages_->outlineRect(x0, y0, x1, y1, c);
}
void PagesOnDevice::outlineCapsule(double x0, double y0, double x1, double y1, double r, Rgb c) {
  if (pages_) pages_->outlineCapsule(x0, y0, x1, y1, r, c);
}
bool PagesOnDevice::newPage() { return pages_ && pages_->newPage(); }

// Ending the painter finishes the PDF into bytes_. The painter is released before the writer it
// draws on, and the writer before the buffer is closed. ok is false when begin() never succeeded,
// but everything is released either way.
bool PdfDocument::end() {
  const bool ok = pages_ && pages_->end();
  pages_.reset();
  writer_.reset();
  buffer_.close();
  return ok;
}

// Releases in the same order as end(): the painter holds a reference to the writer.
void PdfDocument::cancel() {
  pages_.reset();
  writer_.reset();
  if (buffer_.isOpen()) buffer_.close();
}

}  // namespace common

namespace common {

namespace {
// A function-local static: empty until a PDF is saved, and remembered only for this run of the
// program.
QString& ultimaPastaPdf() {
  static QString pasta;
  return pasta;
}
}  // namespace

// Each fallback is used only when the folder before it is empty or no longer exists.
std::string pdfInitialPath(const std::string& name) {
  QString pasta = ultimaPastaPdf();
  if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (pasta.isEmpty() || !QDir(pasta).exists()) pasta = QDir::homePath();
  return QDir(pasta).filePath(QString::fromStdString(name)).toStdString();
}

void rememberPdfFolder(const std::string& savedFile) {
  ultimaPastaPdf() = QFileInfo(QString::fromStdString(savedFile)).absolutePath();
}

WriteResult writePdf(const std::string& path, const QByteArray& bytes) {
  // The string_view only points at the QByteArray's data; the size is converted from Qt's signed
  // size.
  return tryWriteFileAtomic(pathFromUtf8(path), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace common

namespace common {

// The check box is added only when withKey is given. The folder is remembered only when the user
// chose a name.
std::optional<std::string> askPdfName(IDialogs& dialogs, const std::string& title, const std::string& fileName,
                                      bool* withKey) {
  FileDialogOptions o;
  o.title = title;
  o.filter = textos::kFiltroPdf;
  o.initialPath = pdfInitialPath(fileName);
  o.defaultExtension = "pdf";
  o.overwritePrompt = true;
  if (withKey) {
    o.checkBox = textos::kGabaritoSeparado;
    o.checked = withKey;
  }
  auto nome = askSaveName(dialogs, o, ".pdf");
  if (nome) rememberPdfFolder(*nome);
  return nome;
}

// draw receives the PdfDocument and is expected to begin and end it. When draw fails, the document
// is cancelled and the generic PDF failure is returned, and no file is written.
WorksheetsResult makePdf(const std::string& path, const QString& title, const QString& creator,
                         const std::function<bool(IPrinter&)>& draw) {
  PdfDocument pdf(title, creator);
  if (!draw(pdf)) {
    pdf.cancel();
    return WorksheetsResult::failed(textos::kFalhaPdf);
  }
  if (const auto r = writePdf(path, pdf.bytes()); !r) return WorksheetsResult::failed(textos::falhaGravarPdf(path, r));
  return {WorksheetsResult::Outcome::Written, {}};
}

// The two strings fill %1 and %2, then the seed fills %3. For example, a seed of 42 ends the title
// with "(semente 42)".
QString worksheetsTitle(const char* program, std::uint64_t seed) {
  return QStringLiteral("%1 - %2 (semente %3)")
      .arg(QString::fromUtf8(program), QString::fromUtf8(textos::kTituloFolhasTurma))
      .arg(seed);
}

// withKey is read only after the dialog has set it, and draw gets that copy. Returns false when
// the dialog is cancelled and when making or writing the PDF fails; a failure is also shown in an
// error message.
bool exportPdf(IDialogs& dialogs, const std::string& fileName, const QString& documentTitle, const QString& creator,
               bool& withKey, const std::function<bool(IPrinter&, bool)>& draw) {
  const std::string titulo = textos::kTituloExportarPdf;
  const auto nome = askPdfName(dialogs, titulo, fileName, &withKey);
  if (!nome) return false;
  const bool chave = withKey;
  const auto falha = makePdf(*nome, documentTitle, creator, [&](IPrinter& p) { return draw(p, chave); }).failure();
  if (falha) dialogs.message(*falha, titulo, Icon::Error);
  return !falha;
}

}  // namespace common
