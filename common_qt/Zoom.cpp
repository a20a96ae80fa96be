#include "common_qt/Zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <charconv>

#include "common/Files.h"

namespace common {

namespace {

// The 1× state of a dialog laid out at fixed positions, kept on each widget the first time
// the dialog is shown.
constexpr char kGeometria[] = "_zoom_geometria";
constexpr char kFonte[] = "_zoom_fonte";
constexpr char kMinimo[] = "_zoom_minimo";
constexpr char kMaximo[] = "_zoom_maximo";
constexpr char kAplicacao[] = "_zoom_aplicacao";

QFont vezes(const QFont& base, int z) {
  QFont f = base;
  if (base.pixelSize() > 0) f.setPixelSize(base.pixelSize() * z);
  else if (base.pointSizeF() > 0) f.setPointSizeF(base.pointSizeF() * z);
  return f;
}

QSize vezes(QSize s, int z) {
  auto um = [z](int v) { return v >= QWIDGETSIZE_MAX / z ? QWIDGETSIZE_MAX : v * z; };
  return {um(s.width()), um(s.height())};
}

bool janelaDe(const QWidget* w, const QMainWindow* principal) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p == principal) return true;
  return false;
}

}  // namespace

int zoomOf(const QWidget* widget) {
  const QVariant g = widget->property(kGeometria);
  const int base = g.isValid() ? g.toRect().width() : 0;
  if (base <= 0 || widget->width() % base != 0) return 1;
  return std::max(1, widget->width() / base);
}

int applicationZoom() {
  const int z = qApp ? qApp->property(kAplicacao).toInt() : 0;
  return std::clamp(z, 1, kMaxZoom);
}

int readZoom(const std::filesystem::path& file) {
  const auto texto = readFile(file, 64);
  if (!texto) return 0;
  std::string_view t = *texto;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.remove_suffix(1);
  int z = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), z);
  if (erro != std::errc() || fim != t.data() + t.size() || z < 1 || z > kMaxZoom) return 0;
  return z;
}

bool writeZoom(const std::filesystem::path& file, int factor) {
  return writeFileAtomic(file, std::to_string(factor) + "\r\n");
}

WindowZoom::WindowZoom(QMainWindow* window, QSize content1x, std::filesystem::path file)
    : QObject(window),
      window_(window),
      content1x_(content1x),
      file_(std::move(file)),
      baseFont_(QApplication::font()) {
  content_ = window_->centralWidget();
  // The content keeps the 1× font: the view scales it, the application font does not.
  content_->setFont(baseFont_);
  qApp->installEventFilter(this);
  const int salvo = readZoom(file_);
  if (salvo > 1) {
    factor_ = salvo;
    showContent();
  }
}

WindowZoom::~WindowZoom() {
  qApp->removeEventFilter(this);
  setApplicationFont(1);
}

int WindowZoom::largestThatFits() const {
  const QScreen* tela = window_->screen();
  if (!tela) return 1;
  const QSize livre = tela->availableGeometry().size();
  const int menu = window_->menuBar() ? window_->menuBar()->sizeHint().height() : 0;
  int z = 1;
  while (z < kMaxZoom && content1x_.width() * (z + 1) <= livre.width() &&
         content1x_.height() * (z + 1) + menu <= livre.height())
    ++z;
  return z;
}

void WindowZoom::setFactor(int z) {
  z = std::clamp(z, 1, kMaxZoom);
  if (z != factor_) {
    factor_ = z;
    showContent();
  }
  writeZoom(file_, factor_);
  updateMenu();
}

void WindowZoom::setApplicationFont(int z) const {
  qApp->setProperty(kAplicacao, z);
  QApplication::setFont(vezes(baseFont_, z));
}

void WindowZoom::showContent() {
  setApplicationFont(factor_);

  if (factor_ == 1) {
    if (view_) {
      proxy_->setWidget(nullptr);
      QWidget* vista = window_->takeCentralWidget();
      window_->setCentralWidget(content_);
      content_->show();
      // Forgotten before it goes: the filter sees the events of its destruction.
      view_ = nullptr;
      viewport_ = nullptr;
      proxy_ = nullptr;
      delete vista;
    }
  } else {
    if (!view_) {
      window_->takeCentralWidget();
      content_->setParent(nullptr);
      view_ = new QGraphicsView;
      view_->setObjectName(QStringLiteral("vistaAmpliada"));
      auto* cena = new QGraphicsScene(view_);
      view_->setScene(cena);
      view_->setFrameShape(QFrame::NoFrame);
      // Keys stay with the main window, as at 1× (the arrows must not scroll the view).
      view_->setFocusPolicy(Qt::NoFocus);
      view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      view_->setBackgroundBrush(content_->palette().window());
      proxy_ = cena->addWidget(content_);
      // The proxy takes the content's old place under the menu bar: the scene starts at 0.
      proxy_->setPos(0, 0);
      window_->setCentralWidget(view_);
      viewport_ = view_->viewport();
    }
    proxy_->setScale(factor_);
    fitContent();
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->property(kGeometria).isValid()) scaleWindow(w);
}

void WindowZoom::fitContent() {
  if (!view_) return;
  const QSize vista = view_->viewport()->size();
  const QSize tamanho = content1x_.expandedTo(QSize(vista.width() / factor_, vista.height() / factor_));
  content_->resize(tamanho);
  view_->scene()->setSceneRect(0, 0, tamanho.width() * factor_, tamanho.height() * factor_);
}

void WindowZoom::remember1x(QWidget* janela) {
  QList<QWidget*> todos = janela->findChildren<QWidget*>();
  todos.prepend(janela);
  for (QWidget* w : todos) {
    w->setProperty(kGeometria, w->geometry());
    if (w->testAttribute(Qt::WA_SetFont)) w->setProperty(kFonte, w->font());
  }
  janela->setProperty(kMinimo, janela->minimumSize());
  janela->setProperty(kMaximo, janela->maximumSize());
}

void WindowZoom::scaleWindow(QWidget* janela) {
  // Dialogs with a layout grow with their fonts; the others were placed pixel by pixel.
  const bool fixo = janela->layout() == nullptr;
  QList<QWidget*> todos = janela->findChildren<QWidget*>();
  todos.prepend(janela);
  if (!janela->property(kGeometria).isValid()) remember1x(janela);
  const int z = factor_;
  for (QWidget* w : todos) {
    const QVariant fonte = w->property(kFonte);
    if (fonte.isValid()) w->setFont(vezes(fonte.value<QFont>(), z));
    if (!fixo || w == janela) continue;
    const QVariant g = w->property(kGeometria);
    if (!g.isValid() || w->isWindow()) continue;
    const QRect r = g.toRect();
    w->setGeometry(r.x() * z, r.y() * z, r.width() * z, r.height() * z);
  }
  if (!fixo) return;
  const QSize minimo = janela->property(kMinimo).toSize(), maximo = janela->property(kMaximo).toSize();
  const QSize base = janela->property(kGeometria).toRect().size();
  janela->setMinimumSize(vezes(minimo, z));
  janela->setMaximumSize(vezes(maximo, z));
  janela->resize(vezes(base, z));
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (view_ && watched == content_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    // In the scene the content has no parent: the keys it leaves go on to the window, as
    // they do at 1×.
    QCoreApplication::sendEvent(window_, event);
    return true;
  }
  // Compared by address only: the view may be half destroyed when the filter sees an event
  // of its own (the window closing at a size above 1×).
  if (viewport_ && watched == viewport_ && event->type() == QEvent::Resize) {
    fitContent();
  } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    const Qt::WindowType tipo = w->windowType();
    if (w->isWindow() && tipo != Qt::Popup && tipo != Qt::ToolTip && janelaDe(w, window_)) {
      // At 1× a dialog is only measured, so that a later change of size can scale it.
      if (!w->property(kGeometria).isValid()) remember1x(w);
      if (factor_ > 1) scaleWindow(w);
    }
  }
  return QObject::eventFilter(watched, event);
}

QMenu* WindowZoom::addMenu(QMenu* menu) {
  menu_ = menu->addMenu(QStringLiteral("&Tamanho"));
  auto* grupo = new QActionGroup(menu_);
  const int maior = std::max(3, largestThatFits());
  for (int z = 1; z <= maior; ++z) {
    QAction* a = menu_->addAction(QStringLiteral("%1 %").arg(z * 100), this, [this, z] { setFactor(z); });
    a->setCheckable(true);
    grupo->addAction(a);
    sizes_[z] = a;
  }
  auto atalho = [this](const QList<QKeySequence>& teclas, auto fn) {
    auto* a = new QAction(window_);
    a->setShortcuts(teclas);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, fn);
    window_->addAction(a);
    return a;
  };
  atalho({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         [this] { setFactor(std::min(factor_ + 1, std::max(factor_, largestThatFits()))); });
  atalho({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { setFactor(factor_ - 1); });
  atalho({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setFactor(1); });
  connect(menu_, &QMenu::aboutToShow, this, &WindowZoom::updateMenu);
  updateMenu();
  return menu_;
}

void WindowZoom::updateMenu() {
  const int cabe = largestThatFits();
  for (auto& [z, a] : sizes_) {
    a->setChecked(z == factor_);
    a->setEnabled(z <= cabe || z == factor_);
  }
}

}  // namespace common
