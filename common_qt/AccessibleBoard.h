#pragma once
// What a screen reader reads of a game window: the board as a table of cells whose focus
// follows the keyboard's cursor, the lists beside it as lists of items, the hot spots as
// buttons, and a voice for what just happened.
//
// The voice speaks through the focus. With Qt 6.4 on AT-SPI a change of an object's name
// or description reaches the screen reader without the new text (the event carries the
// object's path) and Orca then says nothing, while an element that takes the focus is
// always read. So an announcement is a focus move to one of two speaking elements of the
// board, taken in turn, so that two announcements in a row are both heard; the board's
// cursor cell, or the element the keyboard works on, takes the focus back at the next move.
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QWidget;

namespace common {

// How a cell is read: its row and column as the game prints them, then what it shows.
inline constexpr char kNomeCelula[] = "linha %1, coluna %2: %3";

// What a board shows, cell by cell, told by the game that owns it.
class BoardReader {
 public:
  virtual ~BoardReader() = default;
  virtual int rows() const = 0;  // 0 while no board is shown
  virtual int columns() const = 0;
  virtual QString rowName(int row) const = 0;  // 0-based; as printed: "C", "3"
  virtual QString columnName(int column) const = 0;
  virtual QString cellText(int row, int column) const = 0;  // the letter, "vazio" ...
  // Read after the cell (a crossword identifier's clue).
  virtual QString cellDescription(int row, int column) const {
    (void)row;
    (void)column;
    return {};
  }
  virtual QRect cellRect(int row, int column) const = 0;    // in the board widget
  // The cell under the keyboard's cursor as (column, row), or (-1, -1) when none is shown.
  virtual QPoint cursor() const = 0;
  // What the keyboard works on instead of a cell, read as one element (the crossword's word
  // being typed: its name, then its clue); an empty name when there is none.
  virtual QString element() const { return {}; }
  virtual QString elementDetail() const { return {}; }
  // The board's own description (what to do next), read with it when it has the focus.
  virtual QString description() const { return {}; }
  // Cells that do something when pressed: the crossword's identifiers.
  virtual bool cellPressable(int row, int column) const {
    (void)row;
    (void)column;
    return false;
  }
  virtual void pressCell(int row, int column) {
    (void)row;
    (void)column;
  }
};

// The board's table, focus and voice. Create it right after the board widget, before
// anything gives the widget an accessible name (its interface is made then).
class BoardAccess : public QObject {
 public:
  BoardAccess(QWidget* board, BoardReader& reader);

  // After any change of the game (a blink of the cursor included): tells assistive
  // technology what it can read now, and sends nothing when nothing it reads changed.
  void update();
  // Something that just happened, read once through the focus at the next update (or when
  // the board gets the focus back, if it has not got it now).
  void say(const QString& text);

  QWidget* board() const { return board_; }
  BoardReader& reader() const { return reader_; }

  // For the interfaces: which child the screen reader's focus is on (-1 the board itself),
  // and what the two speaking elements say.
  enum class Foco { Tabuleiro, Celula, Fala };
  Foco foco() const { return foco_; }
  QPoint celulaFocada() const { return celula_; }  // (column, row)
  int falaFocada() const { return fala_; }
  // The keys the player presses reach this board (what a screen reader's focus follows).
  bool temTeclado() const;
  QString falaTexto(int k) const;
  QString falaDetalhe(int k) const;

 private:
  struct Alvo {
    Foco tipo = Foco::Tabuleiro;
    QPoint celula{-1, -1};
    QString texto, detalhe;
    bool operator==(const Alvo&) const = default;
  };
  Alvo alvoAtual() const;
  void apresentar(const Alvo& alvo);
  void falar(const QString& texto, const QString& detalhe);
  bool falarPendentes();  // false: nothing to say, or not now
  void enviarFoco(int filho);  // -1: the board itself
  void aoReceberFoco();
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  QWidget* board_;
  BoardReader& reader_;
  Alvo desejado_;
  Foco foco_ = Foco::Tabuleiro;
  QPoint celula_{-1, -1};
  int fala_ = 1;  // the speaking element that spoke last; the next one is the other
  QString falas_[2], detalhes_[2];
  QStringList pendentes_;
  bool aguardandoFoco_ = false;  // the board got the focus and nothing was read since
  bool retentativa_ = false;     // a try to read what waits is on its way
  // What was read last time, to tell a real change from a repaint.
  int linhas_ = 0, colunas_ = 0;
  QStringList celulas_;
  QString descricao_;
};

// A list beside the board (clues, hidden words): one item per entry, with what the game
// says of it, and a button that turns its page.
class ListReader {
 public:
  virtual ~ListReader() = default;
  virtual int count() const = 0;
  virtual QString itemText(int i) const = 0;
  virtual QString itemDescription(int i) const { (void)i; return {}; }
  // Where the entry shows in the panel; empty while it is on the other page.
  virtual QRect itemRect(int i) const = 0;
  virtual bool itemPressable(int i) const { (void)i; return false; }
  virtual void pressItem(int i) { (void)i; }
};

class ListAccess : public QObject {
 public:
  // The list's children are its entries and, last, the page-turn button.
  ListAccess(QWidget* panel, ListReader& reader, QWidget* pageButton);
  // Sends a change for each entry that changed or came, and nothing when none did.
  void update();
  ListReader& reader() const { return reader_; }
  QWidget* panel() const { return panel_; }

 private:
  QWidget* panel_;
  ListReader& reader_;
  QStringList nomes_, descricoes_;
};

// Every event sent by the interfaces above goes through here. Qt hands events to an update
// handler only while assistive technology is active, which it never is on the offscreen
// platform of the tests: they watch this instead (empty: nobody watches).
void watchAccessibilityEvents(std::function<void(QAccessibleEvent*)> watcher);

// A transparent hot spot read as a button with this name, pressed by `press`.
void makeAccessibleButton(QWidget* spot, const QString& name, std::function<void()> press);

}  // namespace common
