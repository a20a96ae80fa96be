#pragma once
// "Como jogar": a short illustrated page of help in a window of its own, not modal, that
// the player keeps open beside the game. The page is HTML; pictures are the program's own
// drawings, handed in by name and shown with crisp square pixels at twice their size (times
// the window's size, growing with it).
#include <QDialog>
#include <QImage>
#include <QString>
#include <map>

class QTextBrowser;

namespace common {

class HelpWindow final : public QDialog {
  Q_OBJECT
 public:
  // html may refer to each picture as <img src="name">.
  HelpWindow(const QString& title, const QString& html, const std::map<QString, QImage>& pictures,
             QWidget* parent);
  QTextBrowser* browser() const { return browser_; }

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void mostrar();  // the page with its pictures at the present size

  QTextBrowser* browser_;
  QString html_;
  std::map<QString, QImage> pictures_;
  int zoom_ = 0;
};

// Brings an open help window to the front; false when there is none, so the caller
// builds one (each program keeps a single help window).
bool showAgain(QWidget* help);

}  // namespace common
