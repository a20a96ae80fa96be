/*
 * Qt implementations of the clock, the event pump and the dialogs. Message and input dialogs take
 * UTF-8 text, turn carriage returns into line breaks and always show the text as plain text. The
 * open and save dialogs share three things: the conversion of the old "description|patterns"
 * filter, the choice of start folder, and one remembered folder. escolhido() sets that folder
 * after each accepted choice, and startFolder() reads it back. Each dialog runs modally through
 * exec() and returns nullopt when it is dismissed.
 */
#include "common_qt/QtServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <QTime>

#include "common_qt/Surface.h"
#include "common_qt/Zoom.h"

namespace common {

// Seconds since local midnight, so the value falls back to 0 at midnight. For example,
// 13:00:00.250 gives 46800.25. Near the end of the day, float spacing rounds values to steps of
// about 8 ms.
float QtClock::now() {
  const QTime t = QTime::currentTime();
  return static_cast<float>(t.msecsSinceStartOfDay() / 1000.0);
}

void QtClock::sleepMs(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

// Handles the events already pending on the calling thread once, without waiting for new ones.
void QtEventPump::processEvents() { QCoreApplication::processEvents(); }

// The "\r\n" pairs are replaced first, so each pair becomes one break rather than two: "a\r\nb"
// gives "a\nb". Any lone '\r' left over then becomes '\n'.
QString messageText(const std::string& text) {
  QString s = QString::fromUtf8(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

// Parts are read in description/patterns pairs, and an odd last part is dropped. For example,
// "Texto (*.txt)|*.txt;*.log" gives "Texto (*.txt *.log)". An empty filter yields no pairs and
// returns an empty string.
QString qtFilter(const std::string& oldFilter) {
  const QStringList parts = QString::fromUtf8(oldFilter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    QString desc = parts[i];
    // Qt reads the patterns from the parentheses; keep the description and state them.
    const int paren = desc.indexOf('(');
    // The description's own parenthesis is cut off so that the patterns are not stated twice.
    if (paren >= 0) desc = desc.left(paren).trimmed();
    out << QStringLiteral("%1 (%2)").arg(desc, patterns);
  }
  return out.join(QStringLiteral(";;"));
}

Answer QtDialogs::message(const std::string& text, const std::string& title, Icon icon, Buttons buttons) {
  ZoomedMessageBox box(parent_);
  box.setWindowTitle(QString::fromUtf8(title));
  // Messages carry file names and what the player typed: never read them as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(messageText(text));
  switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
  }
  // Any result not mapped here, such as Cancel, Escape or closing the window, counts as Cancel.
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& initial) {
  QInputDialog dlg(parent_);
  dlg.setInputMode(QInputDialog::TextInput);
  dlg.setWindowTitle(QString::fromUtf8(title));
  dlg.setLabelText(messageText(prompt));
  dlg.setTextValue(QString::fromUtf8(initial));
  // The prompt is shown as it is written, never as markup.
  for (QLabel* label : dlg.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // A cancelled dialog gives nullopt, which callers can tell apart from an accepted empty text "".
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.textValue().toStdString();
}

namespace {

// A function-local static shared by every QtDialogs for the life of the process. It stays empty
// until the first accepted file choice.
QString& ultimaPasta() {
  static QString pasta;
  return pasta;
}

// Filter, start folder and initial name shared by the open and save dialogs. A name with a
// folder of its own starts there; a bare name starts in the folder last used.
void prepararArquivo(QFileDialog& dlg, const FileDialogOptions& o) {
  // Qt's own dialog, in Portuguese under any theme and locale (a theme's would follow the
  // desktop's language).
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  // The list comes from the same filter, so filterIndex i selects the i-th description/patterns
  // pair. An index out of range leaves Qt's first filter selected.
  const QStringList filtros = qtFilter(o.filter).split(QStringLiteral(";;"));
  if (o.filterIndex >= 0 && o.filterIndex < filtros.size()) dlg.selectNameFilter(filtros[o.filterIndex]);
  const QString inicial = QString::fromUtf8(o.initialPath);
  const QFileInfo info(inicial);
  // A relative name, or a path whose folder is gone, starts in startFolder() with only the file
  // name filled in. For example, "notas.txt" opens in the last folder used.
  if (inicial.isEmpty() || !info.isAbsolute() || !info.dir().exists()) {
    dlg.setDirectory(QtDialogs::startFolder());
    if (!inicial.isEmpty()) dlg.selectFile(info.fileName());
  } else {
    dlg.selectFile(inicial);
  }
  if (!o.defaultExtension.empty()) dlg.setDefaultSuffix(QString::fromUtf8(o.defaultExtension));
}

// The folder of the accepted file becomes the start folder of later dialogs that are given no
// folder.
std::optional<std::string> escolhido(QFileDialog& dlg) {
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  const QString arquivo = dlg.selectedFiles().first();
  ultimaPasta() = QFileInfo(arquivo).absolutePath();
  return arquivo.toStdString();
}

}  // namespace

// The last folder comes first, if it still exists, then the documents folder, then the home
// folder.
QString QtDialogs::startFolder() {
  if (!ultimaPasta().isEmpty() && QDir(ultimaPasta()).exists()) return ultimaPasta();
  const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documentos.isEmpty() && QDir(documentos).exists()) return documentos;
  return QDir::homePath();
}

std::optional<std::string> QtDialogs::openFile(const FileDialogOptions& o) {
  QFileDialog dlg(parent_, QString::fromUtf8(o.title), QString(), qtFilter(o.filter));
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  dlg.setFileMode(o.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  prepararArquivo(dlg, o);
  return escolhido(dlg);
}

std::optional<std::string> QtDialogs::saveFile(const FileDialogOptions& o) {
  QFileDialog dlg(parent_, QString::fromUtf8(o.title), QString(), qtFilter(o.filter));
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);
  if (!o.overwritePrompt) dlg.setOption(QFileDialog::DontConfirmOverwrite);
  prepararArquivo(dlg, o);
  QCheckBox* caixa = nullptr;
  // The box is added only when there is both a label and a place to write the answer back.
  if (!o.checkBox.empty() && o.checked) {
    // Qt's own dialog (as every dialog here is) lays its fields on a grid that takes one more row.
    if (auto* grade = qobject_cast<QGridLayout*>(dlg.layout())) {
      caixa = new QCheckBox(QString::fromUtf8(o.checkBox), &dlg);
      caixa->setObjectName(QStringLiteral("caixaDoDialogo"));
      caixa->setChecked(*o.checked);
      grade->addWidget(caixa, grade->rowCount(), 0, 1, grade->columnCount());
    }
  }
  auto nome = escolhido(dlg);
  // The box's state is written back only when a file was accepted.
  if (nome && caixa) *o.checked = caixa->isChecked();
  return nome;
}

std::optional<Rgb> QtDialogs::chooseColor(Rgb preset) {
  QColorDialog dlg(toQColor(preset), parent_);
  dlg.setOption(QColorDialog::DontUseNativeDialog);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  const QColor c = dlg.selectedColor();
  // An invalid colour is treated like a cancel.
  if (!c.isValid()) return std::nullopt;
  return fromQColor(c);
}

void QtDialogs::beep() { QApplication::beep(); }

}  // namespace common
