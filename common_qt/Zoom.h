#pragma once
// The size of a game's window: the boards are drawn at 1× and shown with every pixel as a
// z × z square on top of the desktop's own scale, text drawn at the device's resolution.
// The main window's content is shown through a scaled graphics view (mouse positions come
// back in 1× units, so every click lands on the same cell at every size); fonts of menus
// and dialogs grow with the application font, and dialogs laid out at fixed positions have
// their geometry multiplied when they open, and again whenever the size changes.
#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <filesystem>
#include <map>

class QAction;
class QGraphicsProxyWidget;
class QGraphicsView;
class QMainWindow;
class QMenu;


namespace common {

inline constexpr int kMaxZoom = 8;

// The whole factor by which a widget of a dialog is shown larger than it was laid out; the
// painting of custom widgets starts with QPainter::scale(zoomOf(this), zoomOf(this)).
int zoomOf(const QWidget* widget);

// The size chosen in the game's window (1 without one): what windows that are laid out by
// their fonts, rather than placed pixel by pixel, scale their pictures by.
int applicationZoom();

// The remembered size: one decimal number, 1..kMaxZoom; nothing or anything else: none.
int readZoom(const std::filesystem::path& file);
bool writeZoom(const std::filesystem::path& file, int factor);

// The frame of a dialog of fixed size: a title and a close box, no minimise or maximise
// button, whatever the window manager would offer a window of its kind.
inline constexpr Qt::WindowFlags kFixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A message box that keeps at every size of the game the shape it has at 1×: Qt wraps a
// message at 500 pixels whatever its font, which at 3× leaves a narrow column of big words.
class ZoomedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void grow();
};

// The size of a window laid out in lines of its text (`width` by `height` lines of its font),
// at most nine tenths of the free area of the screen of `over` (or the window's own).
QSize sizeInLines(const QWidget* window, int width, int height, const QWidget* over = nullptr);

class WindowZoom final : public QObject {
  Q_OBJECT
 public:
  // content1x: the size the window's content needs at 1×, menu bar excluded. file: where
  // the choice is remembered; a missing file means 1 (the desktop's scale alone).
  WindowZoom(QMainWindow* window, QSize content1x, std::filesystem::path file);
  ~WindowZoom() override;

  int factor() const { return factor_; }
  // The largest factor at which the content still fits the screen's free area.
  int largestThatFits() const;
  // Applies z at once (limited to 1..kMaxZoom) and remembers it.
  void setFactor(int z);
  // "Tamanho" with its sizes, under menu; Ctrl++, Ctrl+- and Ctrl+0 on the window.
  QMenu* addMenu(QMenu* menu);
  // The graphics view showing the content while the factor is above 1; null at 1.
  QGraphicsView* view() const { return view_; }
  // The window's content, a child of the window at 1× and of the view's scene above.
  QWidget* content() const { return content_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setApplicationFont(int z) const;  // menus and dialogs grow with it
  void showContent();
  void fitContent();
  void remember1x(QWidget* window);  // records a dialog's 1× geometry and fonts
  void scaleWindow(QWidget* window);
  // The menu bar's height at factor z.
  int menuBarHeight(int z) const;
  // Resized within the screen's free area, and moved in where it would run off.
  static void keepOnScreen(QWidget* window, QSize size);
  void updateMenu();

  QMainWindow* window_;
  QSize content1x_;
  std::filesystem::path file_;
  int factor_ = 1;
  QPointer<QWidget> content_;
  QGraphicsView* view_ = nullptr;
  QPointer<QWidget> viewport_;  // the view's, whose resizing the filter follows
  QGraphicsProxyWidget* proxy_ = nullptr;
  QMenu* menu_ = nullptr;
  std::map<int, QAction*> sizes_;
  QFont baseFont_;
  int menuMargin_ = 0;
};

}  // namespace common
