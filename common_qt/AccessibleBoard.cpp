/*
 * Gives a game board and its side lists custom Qt accessibility interfaces. BoardAccess,
 * ListAccess and makeAccessibleButton record their widgets in a shared table, which a factory
 * installed once reads to build TabuleiroAcessivel, ListaAcessivel or BotaoAcessivel. The board
 * appears as a table of virtual cells plus two speech elements that announcements alternate
 * between; a list appears as its items plus an optional page button. Virtual children are made on
 * first request and cached per parent interface. The game calls update after each change and say
 * to queue text, and focus events then point the screen reader at a cell, a speech element or the
 * board.
 */
#include "common_qt/AccessibleBoard.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace common {

namespace {

// The widgets that get one of the interfaces below, and what they need for it.
struct Registro {
  QPointer<BoardAccess> tabuleiro;
  QPointer<ListAccess> lista;
  QPointer<QWidget> pagina;  // the list's page-turn button
  // nomeBotao and pressionar are used only for a plain button.
  QString nomeBotao;
  std::function<void()> pressionar;
};

// Keyed by widget address. An entry is removed when its widget is destroyed, so the factory never
// finds an entry for a widget that is gone.
QHash<const QObject*, Registro>& registros() {
  static QHash<const QObject*, Registro> r;
  return r;
}

QWindow* janelaDe(const QWidget* w) {
  const QWidget* topo = w ? w->window() : nullptr;
  return topo ? topo->windowHandle() : nullptr;
}

// An empty rectangle stays a null QRect instead of being moved to screen coordinates, so hidden
// parts report no place.
QRect global(const QWidget* w, const QRect& r) {
  return r.isEmpty() ? QRect() : QRect(w->mapToGlobal(r.topLeft()), r.size());
}

// Empty unless watchAccessibilityEvents set it. When set, it sees each event sent through enviar
// before Qt passes it on.
std::function<void(QAccessibleEvent*)>& observador() {
  static std::function<void(QAccessibleEvent*)> o;
  return o;
}

void enviar(QAccessibleEvent& ev) {
  if (observador()) observador()(&ev);
  QAccessible::updateAccessibility(&ev);
}

void enviar(QObject* objeto, QAccessible::Event tipo, int filho = -1) {
  QAccessibleEvent ev(objeto, tipo);
  // A child of -1 leaves the event about the object itself.
  if (filho >= 0) ev.setChild(filho);
  enviar(ev);
}

// Children made on demand and kept, so that a screen reader holding one keeps it; they
// go with the interface that made them.
class Filhos {
 public:
  ~Filhos() {
    // Each interface this cache registered is deleted with it, so cached children live as long as
    // their parent interface.
    for (QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
  }
  template <typename Criar>
  QAccessibleInterface* obter(quint64 chave, Criar&& criar) const {
    // The first request for a key registers the new interface, and later requests return the same
    // object. A pointer a client holds therefore stays the same between queries.
    QAccessible::Id& id = ids_[chave];
    if (!id) id = QAccessible::registerAccessibleInterface(criar());
    return QAccessible::accessibleInterface(id);
  }

 private:
  mutable QHash<quint64, QAccessible::Id> ids_;
};

// A child with no widget of its own, placed in its parent by index.
class FilhoVirtual : public QAccessibleInterface {
 public:
  explicit FilhoVirtual(QAccessibleInterface* pai) : pai_(pai) {}
  // No QObject stands behind it; it is placed only by its parent and the index that parent
  // computes.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return pai_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // What every state starts from: an element whose game is gone is invalid and nothing else.
  QAccessible::State estadoBase() const {
    QAccessible::State s;
    s.invalid = !isValid();
    return s;
  }
  QAccessibleInterface* pai_;
};

class TabuleiroAcessivel;

class CelulaAcessivel final : public FilhoVirtual,
                              public QAccessibleTableCellInterface,
                              public QAccessibleActionInterface {
 public:
  // Cells store their row and column, not their text, so they read the board's current state on
  // each query.
  CelulaAcessivel(QAccessibleInterface* tabela, BoardAccess* acesso, int linha, int coluna)
      : FilhoVirtual(tabela), acesso_(acesso), linha_(linha), coluna_(coluna) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  bool isValid() const override {
    // Cells beyond a shrunk board turn invalid instead of being deleted. Negative positions never
    // reach here because cellAt refuses them.
    return acesso_ && linha_ < acesso_->reader().rows() && coluna_ < acesso_->reader().columns();
  }
  QWindow* window() const override { return acesso_ ? janelaDe(acesso_->board()) : nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const BoardReader& r = acesso_->reader();
    if (t == QAccessible::Description) return r.cellDescription(linha_, coluna_);
    if (t != QAccessible::Name) return {};
    // The name joins the row name, column name and cell text through kNomeCelula.
    return QString::fromUtf8(kNomeCelula).arg(r.rowName(linha_), r.columnName(coluna_), r.cellText(linha_, coluna_));
  }
  QRect rect() const override {
    return isValid() ? global(acesso_->board(), acesso_->reader().cellRect(linha_, coluna_)) : QRect();
  }
  // Not Cell: Orca reads the whole row of a table cell whenever the row changes (and after
  // every announcement), 18 to 22 cells of "linha C, coluna 12: Ã"; an item is read alone.
  // The table and cell interfaces still give its row and column.
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s = estadoBase();
    if (s.invalid) return s;
    s.focusable = true;
    // celulaFocada holds the column in x and the row in y.
    s.focused = acesso_->temTeclado() && acesso_->foco() == BoardAccess::Foco::Celula &&
                acesso_->celulaFocada() == QPoint(coluna_, linha_);
    return s;
  }

  // QAccessibleTableCellInterface: a plain grid, no headers, nothing selected.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return coluna_; }
  int rowIndex() const override { return linha_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return pai_; }

  // QAccessibleActionInterface: an identifier selects its word.
  QStringList actionNames() const override {
    if (isValid() && acesso_->reader().cellPressable(linha_, coluna_)) return {pressAction()};
    return {};
  }
  void doAction(const QString& nome) override {
    // actionNames is asked again so that only a valid, pressable cell is pressed.
    if (nome == pressAction() && !actionNames().isEmpty()) acesso_->reader().pressCell(linha_, coluna_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<BoardAccess> acesso_;
  int linha_, coluna_;
};

// One of the two elements the board speaks through (see the header).
class FalaAcessivel final : public FilhoVirtual {
 public:
  // k is 0 or 1, the index into BoardAccess's two speech slots.
  FalaAcessivel(QAccessibleInterface* tabela, BoardAccess* acesso, int k)
      : FilhoVirtual(tabela), acesso_(acesso), k_(k) {}
  void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
  bool isValid() const override { return acesso_; }
  QWindow* window() const override { return acesso_ ? janelaDe(acesso_->board()) : nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!acesso_) return {};
    if (t == QAccessible::Name) return acesso_->falaTexto(k_);
    if (t == QAccessible::Description) return acesso_->falaDetalhe(k_);
    return {};
  }
  QRect rect() const override { return acesso_ ? global(acesso_->board(), acesso_->board()->rect()) : QRect(); }
  // A plain container: Orca reads its name and description and nothing of its own.
  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State s = estadoBase();
    if (s.invalid) return s;
    const bool ativa = acesso_->foco() == BoardAccess::Foco::Fala && acesso_->falaFocada() == k_;
    s.focusable = true;
    s.focused = ativa && acesso_->temTeclado();
    // Only the element last spoken through is visible; the silent one is flagged invisible.
    s.invisible = !ativa;
    return s;
  }

 private:
  QPointer<BoardAccess> acesso_;
  int k_;
};

class TabuleiroAcessivel final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TabuleiroAcessivel(QWidget* w, BoardAccess* acesso) : QAccessibleWidget(w, QAccessible::Table), acesso_(acesso) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description && acesso_) return acesso_->reader().description();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (acesso_) s.focused = acesso_->temTeclado();
    return s;
  }
  int celulas() const { return acesso_ ? acesso_->reader().rows() * acesso_->reader().columns() : 0; }
  // Children are the rows*columns cells in row order, then the two speech elements. For 3 rows of
  // 4 columns, child 7 is row 1, column 3, and children 12 and 13 are the speech elements.
  int childCount() const override { return celulas() + 2; }
  QAccessibleInterface* child(int i) const override {
    if (!acesso_ || i < 0 || i >= childCount()) return nullptr;
    const int n = celulas();
    if (i >= n) return fala(i - n);
    const int colunas = acesso_->reader().columns();
    return cellAt(i / colunas, i % colunas);
  }
  int indexOfChild(const QAccessibleInterface* filho) const override {
    if (!acesso_ || !filho) return -1;
    // Speech elements are matched by pointer first, since they have no table cell interface to
    // give a position.
    for (int k = 0; k < 2; ++k)
      if (filho == fala(k)) return celulas() + k;
    // Only a cell of this table counts. A cell left over from a larger size fails isValid.
    if (filho->parent() != this) return -1;
    auto* c = const_cast<QAccessibleInterface*>(filho)->tableCellInterface();
    if (!c || !filho->isValid()) return -1;
    return c->rowIndex() * acesso_->reader().columns() + c->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!acesso_) return nullptr;
    // Only cells are hit-tested, by a linear scan in board coordinates, so a speech element is
    // never returned here.
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    const BoardReader& r = acesso_->reader();
    for (int l = 0; l < r.rows(); ++l)
      for (int c = 0; c < r.columns(); ++c)
        if (r.cellRect(l, c).contains(p)) return cellAt(l, c);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!acesso_) return nullptr;
    switch (acesso_->foco()) {
      case BoardAccess::Foco::Celula: {
        const QPoint c = acesso_->celulaFocada();
        return cellAt(c.y(), c.x());
      }
      case BoardAccess::Foco::Fala: return fala(acesso_->falaFocada());
      // Focus on the board itself has no child.
      case BoardAccess::Foco::Tabuleiro: return nullptr;
    }
    return nullptr;
  }

  // QAccessibleTableInterface.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int linha, int coluna) const override {
    if (!acesso_ || linha < 0 || coluna < 0 || linha >= rowCount() || coluna >= columnCount()) return nullptr;
    // The cached children need a non-const parent pointer, hence the cast inside a const query.
    auto* self = const_cast<TabuleiroAcessivel*>(this);
    // The row sits in the high bits and the column in the low 16: row 2, column 5 gives 131077.
    return filhos_.obter((quint64(linha) << 16) | quint64(coluna),
                         [&] { return new CelulaAcessivel(self, acesso_, linha, coluna); });
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int coluna) const override { return acesso_ ? acesso_->reader().columnName(coluna) : QString(); }
  QString rowDescription(int linha) const override { return acesso_ ? acesso_->reader().rowName(linha) : QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return acesso_ ? acesso_->reader().columns() : 0; }
  int rowCount() const override { return acesso_ ? acesso_->reader().rows() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QAccessibleInterface* fala(int k) const {
    auto* self = const_cast<TabuleiroAcessivel*>(this);
    // Bit 40 keeps speech keys apart from cell keys as long as columns stay under 65536 and rows
    // under 2^24.
    return filhos_.obter(quint64(1) << 40 | quint64(k), [&] { return new FalaAcessivel(self, acesso_, k); });
  }
  QPointer<BoardAccess> acesso_;
  Filhos filhos_;
};

class ItemAcessivel final : public FilhoVirtual, public QAccessibleActionInterface {
 public:
  ItemAcessivel(QAccessibleInterface* lista, ListAccess* acesso, int i) : FilhoVirtual(lista), acesso_(acesso), i_(i) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  // Valid only while the list still has index i. Items beyond a shortened list are kept but
  // invalid.
  bool isValid() const override { return acesso_ && i_ < acesso_->reader().count(); }
  QWindow* window() const override { return acesso_ ? janelaDe(acesso_->panel()) : nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return acesso_->reader().itemText(i_);
    if (t == QAccessible::Description) return acesso_->reader().itemDescription(i_);
    return {};
  }
  QRect rect() const override { return isValid() ? global(acesso_->panel(), acesso_->reader().itemRect(i_)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s = estadoBase();
    if (s.invalid) return s;
    // The entries of the other page are readable, but not on the screen.
    s.offscreen = acesso_->reader().itemRect(i_).isEmpty();
    return s;
  }
  QStringList actionNames() const override {
    if (isValid() && acesso_->reader().itemPressable(i_)) return {pressAction()};
    return {};
  }
  void doAction(const QString& nome) override {
    if (nome == pressAction() && !actionNames().isEmpty()) acesso_->reader().pressItem(i_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<ListAccess> acesso_;
  int i_;
};

class ListaAcessivel final : public QAccessibleWidget {
 public:
  ListaAcessivel(QWidget* w, ListAccess* acesso, QWidget* pagina)
      : QAccessibleWidget(w, QAccessible::List), acesso_(acesso), pagina_(pagina) {}
  int itens() const { return acesso_ ? acesso_->reader().count() : 0; }
  // The page button, when given, comes after the items, at index itens().
  int childCount() const override { return itens() + (pagina_ ? 1 : 0); }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    // The button keeps its own Qt interface and is not cached here.
    if (i == itens()) return QAccessible::queryAccessibleInterface(pagina_);
    auto* self = const_cast<ListaAcessivel*>(this);
    return filhos_.obter(quint64(i), [&] { return new ItemAcessivel(self, acesso_, i); });
  }
  int indexOfChild(const QAccessibleInterface* filho) const override {
    if (!filho) return -1;
    if (pagina_ && filho->object() == pagina_) return itens();
    // Comparing against child(i) creates any missing item along the way.
    for (int i = 0; i < itens(); ++i)
      if (child(i) == filho) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Rectangles are tested in screen coordinates, items first and then the page button.
    for (int i = 0; i < childCount(); ++i)
      if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
    return nullptr;
  }

 private:
  QPointer<ListAccess> acesso_;
  QPointer<QWidget> pagina_;
  Filhos filhos_;
};

class BotaoAcessivel final : public QAccessibleWidget {
 public:
  BotaoAcessivel(QWidget* w, QString nome, std::function<void()> pressionar)
      : QAccessibleWidget(w, QAccessible::Button, std::move(nome)), pressionar_(std::move(pressionar)) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& nome) override {
    // A disabled button ignores the press.
    if (nome == pressAction() && widget()->isEnabled() && pressionar_) pressionar_();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  std::function<void()> pressionar_;
};

QAccessibleInterface* fabrica(const QString&, QObject* objeto) {
  const auto it = registros().constFind(objeto);
  // A registered object that is not a widget gets no interface from this factory.
  if (it == registros().constEnd() || !objeto->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(objeto);
  // The first kind set in the entry wins: board, then list, then button.
  if (it->tabuleiro) return new TabuleiroAcessivel(w, it->tabuleiro);
  if (it->lista) return new ListaAcessivel(w, it->lista, it->pagina);
  if (it->pressionar) return new BotaoAcessivel(w, it->nomeBotao, it->pressionar);
  return nullptr;
}

// The widget gets the interface described by r from now on, whatever it had before.
void registrar(QWidget* w, Registro r) {
  // The factory is installed the first time any widget is registered, and only then.
  static const bool instalada = [] {
    QAccessible::installFactory(fabrica);
    return true;
  }();
  (void)instalada;
  registros().insert(w, std::move(r));
  // The entry goes with the widget, so a later widget at the same address starts with none.
  QObject::connect(w, &QObject::destroyed, [w] { registros().remove(w); });
  // An interface made before (the default one of a widget) is dropped so ours is made.
  QAccessibleInterface* antes = QAccessible::queryAccessibleInterface(w);
  // Only an interface of another kind is deleted; one of ours already made for this widget is
  // kept.
  if (antes && !dynamic_cast<TabuleiroAcessivel*>(antes) && !dynamic_cast<ListaAcessivel*>(antes) &&
      !dynamic_cast<BotaoAcessivel*>(antes))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(antes));
}

}  // namespace

// Parented to the board, so it is destroyed with it. StrongFocus lets the board take the keyboard
// by Tab and by click, and the filter watches it for focus.
BoardAccess::BoardAccess(QWidget* board, BoardReader& reader) : QObject(board), board_(board), reader_(reader) {
  board->setFocusPolicy(Qt::StrongFocus);
  board->installEventFilter(this);
  Registro r;
  r.tabuleiro = this;
  registrar(board, r);
  // Starting from the present target keeps the first update from announcing what was already
  // there.
  desejado_ = alvoAtual();
}

// Any k other than 0 or 1 reads as empty.
QString BoardAccess::falaTexto(int k) const { return k == 0 || k == 1 ? falas_[k] : QString(); }
QString BoardAccess::falaDetalhe(int k) const { return k == 0 || k == 1 ? detalhes_[k] : QString(); }

BoardAccess::Alvo BoardAccess::alvoAtual() const {
  Alvo a;
  const QString elemento = reader_.element();
  const QPoint c = reader_.cursor();
  // A named element takes precedence over the cursor. A cursor off the board leaves the target
  // default-constructed.
  if (!elemento.isEmpty()) {
    a.tipo = Foco::Fala;
    a.texto = elemento;
    a.detalhe = reader_.elementDetail();
  } else if (c.x() >= 0 && c.y() >= 0 && c.x() < reader_.columns() && c.y() < reader_.rows()) {
    a.tipo = Foco::Celula;
    a.celula = c;
  }
  return a;
}

bool BoardAccess::temTeclado() const {
  if (board_->hasFocus()) return true;
  // Shown larger, the board lives in a graphics scene whose view never takes the focus:
  // with nothing else focused the keys go to the main window, which plays them on the board.
  const QWidget* topo = board_->window();
  const QGraphicsProxyWidget* proxy = topo->graphicsProxyWidget();
  if (!proxy || !proxy->scene() || !topo->isActiveWindow()) return false;
  const QWidget* f = QApplication::focusWidget();
  // With no focus widget at all in the active window, the keys count as the board's.
  if (!f) return true;
  for (const QGraphicsView* v : proxy->scene()->views())
    if (f == v || f == v->window()) return true;
  return false;
}

void BoardAccess::update() {
  // What the table holds: a new size is a new table, new texts one change of its data.
  const int linhas = reader_.rows(), colunas = reader_.columns();
  QStringList celulas;
  celulas.reserve(linhas * colunas);
  for (int l = 0; l < linhas; ++l)
    for (int c = 0; c < colunas; ++c) celulas << reader_.cellText(l, c);
  // A 3-by-4 board that becomes 4-by-4 sends ModelReset. The same size with one changed letter
  // sends DataChanged, and identical texts send nothing.
  if (linhas != linhas_ || colunas != colunas_) {
    linhas_ = linhas;
    colunas_ = colunas;
    celulas_ = celulas;
    QAccessibleTableModelChangeEvent ev(board_, QAccessibleTableModelChangeEvent::ModelReset);
    enviar(ev);
  } else if (celulas != celulas_) {
    celulas_ = celulas;
    QAccessibleTableModelChangeEvent ev(board_, QAccessibleTableModelChangeEvent::DataChanged);
    enviar(ev);
  }
  if (const QString d = reader_.description(); d != descricao_) {
    descricao_ = d;
    enviar(board_, QAccessible::DescriptionChanged);
  }

  const Alvo novo = alvoAtual();
  // desejado_ is updated even without the keyboard, so a later aoReceberFoco starts from the
  // latest target.
  const bool mudou = !(novo == desejado_);
  desejado_ = novo;
  if (!temTeclado()) {
    // Read when the board gets the focus back, or as soon as the dialog that has it now
    // is gone, if the board never lost the focus in its own window.
    if (!pendentes_.isEmpty() && !retentativa_) {
      // retentativa_ keeps at most one retry waiting. The retry runs once, on the next pass of the
      // event loop.
      retentativa_ = true;
      QTimer::singleShot(0, this, [this] {
        retentativa_ = false;
        falarPendentes();
      });
    }
    return;
  }
  // Queued announcements go first. The target is presented only when nothing was queued and it
  // changed.
  if (!falarPendentes() && mudou) apresentar(novo);
}

bool BoardAccess::falarPendentes() {
  if (pendentes_.isEmpty() || !temTeclado()) return false;
  // All queued texts go out as one announcement joined by spaces, and the queue is emptied before
  // speaking.
  const QString texto = pendentes_.join(QStringLiteral(" "));
  pendentes_.clear();
  falar(texto, {});
  return true;
}

void BoardAccess::say(const QString& text) {
  // Text is only queued here. It is spoken at the next update or when the board regains the
  // keyboard.
  if (!text.isEmpty()) pendentes_ << text;
}

void BoardAccess::apresentar(const Alvo& alvo) {
  switch (alvo.tipo) {
    case Foco::Fala: falar(alvo.texto, alvo.detalhe); return;
    case Foco::Celula:
      foco_ = Foco::Celula;
      celula_ = alvo.celula;
      // The child index is in row order, as TabuleiroAcessivel::child counts it: row 2, column 1
      // on a 4-column board is 9.
      enviarFoco(alvo.celula.y() * reader_.columns() + alvo.celula.x());
      return;
    case Foco::Tabuleiro:
      foco_ = Foco::Tabuleiro;
      // A child of -1 makes the focus event name the board itself.
      enviarFoco(-1);
      return;
  }
}

void BoardAccess::falar(const QString& texto, const QString& detalhe) {
  // Announcements alternate between the two speech elements: with fala_ at 0 the text goes to
  // element 1. Each announcement therefore moves the focus to a different object than the last
  // one, even when the text repeats.
  const int k = 1 - fala_;
  falas_[k] = texto;
  detalhes_[k] = detalhe;
  // The other one falls silent: it is no longer on the screen reader's way.
  falas_[fala_].clear();
  detalhes_[fala_].clear();
  fala_ = k;
  foco_ = Foco::Fala;
  // Speech elements sit after all cells, at rows*columns + k.
  enviarFoco(reader_.rows() * reader_.columns() + k);
}

void BoardAccess::enviarFoco(int filho) {
  // Any focus event sent clears the wait, so a delayed aoReceberFoco knows something was already
  // read.
  aguardandoFoco_ = false;
  enviar(board_, QAccessible::Focus, filho);
}

void BoardAccess::aoReceberFoco() {
  // Nothing to do when something was read since the board got the keyboard back (an
  // announcement made on the way): that is where the screen reader is.
  if (!aguardandoFoco_ || !temTeclado()) return;
  aguardandoFoco_ = false;
  // The target is read fresh, since changes made while the board lacked the keyboard were not
  // presented.
  desejado_ = alvoAtual();
  if (falarPendentes()) return;
  // Qt has just read the board itself, unless it is shown larger and never had the focus.
  if (desejado_.tipo != Foco::Tabuleiro || !board_->hasFocus()) {
    apresentar(desejado_);
  } else {
    // Only the focus kind is recorded; no event is sent.
    foco_ = Foco::Tabuleiro;
  }
}

bool BoardAccess::eventFilter(QObject* objeto, QEvent* evento) {
  // Qt announces the board itself when it gets the focus; what the keyboard is on follows
  // right after. The window's activation counts too: a board shown larger never gets the
  // focus itself.
  const bool volta = evento->type() == QEvent::FocusIn ||
                     (evento->type() == QEvent::ActivationChange && board_->isActiveWindow());
  // The check runs on the next pass of the event loop, after Qt's own announcement. The event
  // itself is never consumed.
  if (objeto == board_ && volta) {
    aguardandoFoco_ = true;
    QTimer::singleShot(0, this, [this] { aoReceberFoco(); });
  }
  return QObject::eventFilter(objeto, evento);
}

// pageButton may be null, which gives a list with items only.
ListAccess::ListAccess(QWidget* panel, ListReader& reader, QWidget* pageButton)
    : QObject(panel), panel_(panel), reader_(reader) {
  Registro r;
  r.lista = this;
  r.pagina = pageButton;
  registrar(panel, r);
}

void ListAccess::update() {
  const int n = reader_.count();
  QStringList nomes, descricoes;
  for (int i = 0; i < n; ++i) {
    nomes << reader_.itemText(i);
    descricoes << reader_.itemDescription(i);
  }
  // New entries are announced one by one (Qt 6.4 sends a whole reordering to AT-SPI with a
  // malformed signal); entries gone are simply no longer valid.
  QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(panel_);
  for (int i = 0; i < n; ++i) {
    // Indices past the previous length are new, so on the first update every entry counts as new.
    if (i >= nomes_.size()) {
      if (QAccessibleInterface* item = lista ? lista->child(i) : nullptr) {
        QAccessibleEvent ev(item, QAccessible::ObjectCreated);
        enviar(ev);
      }
      continue;
    }
    // Name and description changes are sent against the list, with the item's index as the child.
    if (nomes[i] != nomes_[i]) enviar(panel_, QAccessible::NameChanged, i);
    if (descricoes[i] != descricoes_[i]) enviar(panel_, QAccessible::DescriptionChanged, i);
  }
  // The snapshot is kept for the next comparison.
  nomes_ = nomes;
  descricoes_ = descricoes;
}

// Replaces any earlier watcher; an empty function stops the watching.
void watchAccessibilityEvents(std::function<void(QAccessibleEvent*)> watcher) { observador() = std::move(watcher); }

void makeAccessibleButton(QWidget* spot, const QString& name, std::function<void()> press) {
  Registro r;
  r.nomeBotao = name;
  r.pressionar = std::move(press);
  // spot gets a Button interface whose press action runs press, but only while the widget is
  // enabled.
  registrar(spot, r);
  // The accessible name is also set on the widget itself.
  spot->setAccessibleName(name);
}

}  // namespace common
