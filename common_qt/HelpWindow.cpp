#include "common_qt/HelpWindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "common_qt/Zoom.h"

namespace common {

HelpWindow::HelpWindow(const QString& title, const QString& html, const std::map<QString, QImage>& pictures,
                       QWidget* parent)
    : QDialog(parent), html_(html), pictures_(pictures) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  setObjectName(QStringLiteral("Ajuda"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("textoAjuda"));
  browser_->setOpenLinks(false);
  browser_->setAccessibleName(title);
  mostrar();
  auto* botoes = new QDialogButtonBox(this);
  QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
  fechar->setDefault(true);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(botoes);
  // Measured in lines of text, so that the page keeps its shape when the fonts grow.
  resize(sizeInLines(this, 36, 40, parent ? parent : this));
}

void HelpWindow::mostrar() {
  const int antes = std::max(1, zoom_);
  zoom_ = applicationZoom();
  for (const auto& [name, image] : pictures_) {
    // Twice the size, each pixel a clean square: the pictures are small pixel art.
    const QImage grande = image.scaled(image.size() * 2 * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    browser_->document()->addResource(QTextDocument::ImageResource, QUrl(name), grande);
  }
  const int rolagem = browser_->verticalScrollBar()->value();
  browser_->setHtml(html_);
  browser_->verticalScrollBar()->setValue(rolagem * zoom_ / antes);
}

void HelpWindow::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The game's size changes the application font: the pictures follow it.
  if (e->type() == QEvent::FontChange && applicationZoom() != zoom_) mostrar();
}

bool showAgain(QWidget* help) {
  if (!help) return false;
  help->show();
  help->raise();
  help->activateWindow();
  return true;
}

}  // namespace common
