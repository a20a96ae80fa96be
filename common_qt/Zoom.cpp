#include "common_qt/Zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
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
constexpr char kConteudo[] = "_zoom_conteudo";      // the main window's content, scaled by the view
constexpr char kFatorAberto[] = "_zoom_fator";      // the size a window laid out by its fonts has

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

// Where a window of frame `r` stands wholly within `livre` (its top-left corner), moved as
// little as it takes.
QPoint dentroDe(QRect r, const QRect& livre) {
  r.moveLeft(std::clamp(r.left(), livre.left(), std::max(livre.left(), livre.right() - r.width() + 1)));
  r.moveTop(std::clamp(r.top(), livre.top(), std::max(livre.top(), livre.bottom() - r.height() + 1)));
  return r.topLeft();
}

bool janelaDe(const QWidget* w, const QMainWindow* principal) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p == principal) return true;
  return false;
}


// The style's own pictures at the game's size: check and radio marks, combo boxes and scroll
// bars take room in proportion to the zoom, and each is drawn at 1× under a painter scaled by
// it, so that it keeps its shape beside text that grew. The content of the main window is
// left alone: the view already scales it.
class EstiloAmpliado final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    const int base = QProxyStyle::pixelMetric(m, o, w);
    switch (m) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
      case PM_MessageBoxIconSize:
      case PM_ButtonIconSize:
      case PM_SmallIconSize:
      case PM_ListViewIconSize:
      // Dialogs laid out by their fonts keep their proportions.
      case PM_LayoutLeftMargin:
      case PM_LayoutTopMargin:
      case PM_LayoutRightMargin:
      case PM_LayoutBottomMargin:
      case PM_LayoutHorizontalSpacing:
      case PM_LayoutVerticalSpacing:
        return base * fator(w);
      default:
        return base;
    }
  }

  void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
    const int k = fator(w);
    const bool marca = e == PE_IndicatorCheckBox || e == PE_IndicatorRadioButton || e == PE_IndicatorItemViewItemCheck;
    if (k == 1 || !marca) return QProxyStyle::drawPrimitive(e, o, p, w);
    // A mark smaller than the grown metric (a menu's) keeps the size it was given.
    const int kk = std::clamp(std::min(o->rect.width(), o->rect.height()) / std::max(1, QProxyStyle::pixelMetric(
                                  e == PE_IndicatorRadioButton ? PM_ExclusiveIndicatorWidth : PM_IndicatorWidth, o, w)),
                              1, k);
    emUm<QStyleOptionButton, QStyleOptionViewItem, QStyleOption>(
        kk, o, p, [&](const QStyleOption* um) { QProxyStyle::drawPrimitive(e, um, p, w); });
  }

  void drawComplexControl(ComplexControl c, const QStyleOptionComplex* o, QPainter* p,
                          const QWidget* w) const override {
    const int k = ampliado(c) ? fator(w) : 1;
    if (k == 1) return QProxyStyle::drawComplexControl(c, o, p, w);
    emUm<QStyleOptionSlider, QStyleOptionComboBox, QStyleOptionComplex>(k, o, p, [&](const QStyleOption* um) {
      QProxyStyle::drawComplexControl(c, static_cast<const QStyleOptionComplex*>(um), p, w);
    });
  }

  QRect subControlRect(ComplexControl c, const QStyleOptionComplex* o, SubControl sc, const QWidget* w) const override {
    const int k = ampliado(c) ? fator(w) : 1;
    if (k == 1) return QProxyStyle::subControlRect(c, o, sc, w);
    QRect r;
    comCopia<QStyleOptionSlider, QStyleOptionComboBox, QStyleOptionComplex>(k, o, [&](const QStyleOption* um) {
      r = QProxyStyle::subControlRect(c, static_cast<const QStyleOptionComplex*>(um), sc, w);
    });
    return QRect(o->rect.topLeft() + r.topLeft() * k, r.size() * k);
  }

  QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& s, const QWidget* w) const override {
    QSize r = QProxyStyle::sizeFromContents(t, o, s, w);
    const int k = t == CT_ComboBox ? fator(w) : 1;
    if (k > 1) {
      // Room for the grown arrow beside the text.
      QStyleOptionComboBox um;
      um.rect = QRect(0, 0, 200, 24);
      Interno dentro(interno_);
      r.rwidth() += (k - 1) * QProxyStyle::subControlRect(CC_ComboBox, &um, SC_ComboBoxArrow, w).width();
    }
    return r;
  }

 private:
  // Inside a drawing at 1× everything is asked at 1×.
  struct Interno {
    explicit Interno(int& n) : n_(n) { ++n_; }
    ~Interno() { --n_; }
    int& n_;
  };

  static bool ampliado(ComplexControl c) { return c == CC_ScrollBar || c == CC_ComboBox; }

  int fator(const QWidget* w) const {
    if (interno_ > 0 || (w && w->window()->property(kConteudo).toBool())) return 1;
    return applicationZoom();
  }

  // Calls `f` with a copy of the option of the first of the types it is, its rectangle at 1×
  // and at the origin.
  template <typename... Tipos, typename F>
  void comCopia(int k, const QStyleOption* o, F&& f) const {
    Interno dentro(interno_);
    const QRect um(0, 0, o->rect.width() / k, o->rect.height() / k);
    auto tenta = [&]<typename T>(T*) {
      if (const T* t = qstyleoption_cast<const T*>(o)) {
        T copia(*t);
        copia.rect = um;
        f(&copia);
        return true;
      }
      return false;
    };
    (tenta(static_cast<Tipos*>(nullptr)) || ...);
  }

  template <typename... Tipos, typename F>
  void emUm(int k, const QStyleOption* o, QPainter* p, F&& f) const {
    p->save();
    p->translate(o->rect.topLeft());
    p->scale(k, k);
    comCopia<Tipos...>(k, o, f);
    p->restore();
  }

  mutable int interno_ = 0;
};

}  // namespace

int zoomOf(const QWidget* widget) {
  const QVariant g = widget->property(kGeometria);
  const int base = g.isValid() ? g.toRect().width() : 0;
  if (base <= 0 || widget->width() % base != 0) return 1;
  return std::max(1, widget->width() / base);
}

bool ZoomedMessageBox::event(QEvent* e) {
  const bool r = QMessageBox::event(e);
  if (e->type() == QEvent::LayoutRequest) grow();
  return r;
}

void ZoomedMessageBox::showEvent(QShowEvent* e) {
  QMessageBox::showEvent(e);
  grow();
}

void ZoomedMessageBox::grow() {
  const int z = applicationZoom();
  QLabel* texto = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (z == 1 || !texto || !layout() || !screen()) return;
  const QRect livre = screen()->availableGeometry();
  // Qt's own measure: the text on one line, wrapped at half the screen or 500 pixels.
  texto->setWordWrap(false);
  layout()->activate();
  const int natural = layout()->totalMinimumSize().width();
  texto->setWordWrap(true);
  const int largura = std::min({natural, std::min(livre.width() / 2, 500) * z, livre.width() * 9 / 10});
  if (largura > width()) {
    const int altura =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(largura) : layout()->totalMinimumSize().height();
    // Grown about its middle, where Qt placed it (over its window), and kept on the screen.
    const QPoint meio = geometry().center();
    setFixedSize(largura, altura);
    QRect r(QPoint(0, 0), frameGeometry().size());
    r.moveCenter(meio);
    move(dentroDe(r, livre));
  }
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

QSize sizeInLines(const QWidget* window, int width, int height, const QWidget* over) {
  const int linha = window->fontMetrics().height();
  QSize tamanho(linha * width, linha * height);
  const QWidget* referencia = over ? over : window;
  if (const QScreen* tela = referencia->screen())
    tamanho = tamanho.boundedTo(tela->availableGeometry().size() * 9 / 10);
  return tamanho;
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
  // What the menu bar adds to a line of its text, measured before any size applies: its
  // size hint lags behind a change of the application font.
  if (const QMenuBar* barra = window_->menuBar())
    menuMargin_ = barra->sizeHint().height() - QFontMetrics(baseFont_).height();
  content_ = window_->centralWidget();
  // The content keeps the 1× font: the view scales it, the application font does not.
  content_->setFont(baseFont_);
  content_->setProperty(kConteudo, true);
  if (!dynamic_cast<EstiloAmpliado*>(QApplication::style()))
    QApplication::setStyle(new EstiloAmpliado(QStyleFactory::create(QApplication::style()->name())));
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
  // The window's frame (known once the window manager framed it) and its menu bar, whose
  // text grows with the size too, take their part of the screen.
  const QSize moldura = window_->frameGeometry().size() - window_->geometry().size();
  const QSize livre = tela->availableGeometry().size() - moldura.expandedTo(QSize(0, 0));
  int z = 1;
  while (z < kMaxZoom && content1x_.width() * (z + 1) <= livre.width() &&
         content1x_.height() * (z + 1) + menuBarHeight(z + 1) <= livre.height())
    ++z;
  return z;
}

int WindowZoom::menuBarHeight(int z) const {
  // A line of its font and fixed margins: the line is what changes with the size.
  return window_->menuBar() ? menuMargin_ + QFontMetrics(vezes(baseFont_, z)).height() : 0;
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

void WindowZoom::keepOnScreen(QWidget* janela, QSize tamanho) {
  const QScreen* tela = janela->screen();
  if (!tela) return janela->resize(tamanho);
  const QRect livre = tela->availableGeometry();
  tamanho = tamanho.boundedTo(livre.size()).expandedTo(janela->minimumSize());
  janela->resize(tamanho);
  const QPoint dentro = dentroDe(QRect(janela->pos(), janela->frameGeometry().size().expandedTo(tamanho)), livre);
  if (dentro != janela->pos()) janela->move(dentro);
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
  if (!fixo) {
    // Sized by its fonts when it opened (a text window: licence, help, about): it keeps its
    // shape in lines of text when the size changes under it.
    const int antes = janela->property(kFatorAberto).toInt();
    janela->setProperty(kFatorAberto, z);
    if (antes > 0 && antes != z) keepOnScreen(janela, janela->size() * z / antes);
    return;
  }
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
      if (w->layout() && !w->property(kFatorAberto).isValid()) w->setProperty(kFatorAberto, factor_);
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
