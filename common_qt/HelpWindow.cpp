#include "common_qt/HelpWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace common {

HelpWindow::HelpWindow(const QString& title, const QString& html, const std::map<QString, QImage>& pictures,
                       QWidget* parent)
    : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  setObjectName(QStringLiteral("Ajuda"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("textoAjuda"));
  browser_->setOpenLinks(false);
  browser_->setAccessibleName(title);
  for (const auto& [name, image] : pictures) {
    // Twice the size, each pixel a clean square: the pictures are small pixel art.
    const QImage grande = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    browser_->document()->addResource(QTextDocument::ImageResource, QUrl(name), grande);
  }
  browser_->setHtml(html);
  auto* botoes = new QDialogButtonBox(this);
  QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
  fechar->setDefault(true);
  connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(botoes);
  // Measured in lines of text, so that the page keeps its shape when the fonts grow.
  const int linha = fontMetrics().height();
  QSize tamanho(linha * 36, linha * 40);
  if (parent && parent->screen()) tamanho = tamanho.boundedTo(parent->screen()->availableGeometry().size() * 9 / 10);
  resize(tamanho);
}

bool showAgain(QWidget* help) {
  if (!help) return false;
  help->show();
  help->raise();
  help->activateWindow();
  return true;
}

}  // namespace common
