#pragma once
// Rovavevu for a screen reader: the board as a table of cells (letters, letters still to
// find, identifiers, empty squares) with an unseen cursor moved by the arrows, the word
// being typed as one element that reads its pattern and clue, the clues as a list, the
// page corner as a button, and what the player is told as the game goes on.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <string>

#include "common_qt/AccessibleBoard.h"
#include "crossword/control/Jogo.h"

namespace rovavevu {

class AcessoRovavevu final : common::BoardReader, common::ListReader {
 public:
  // Before the widgets get their names: their interfaces are made here.
  AcessoRovavevu(Jogo& jogo, QWidget* tabuleiro, QWidget* dicas, QWidget* canto);
  ~AcessoRovavevu() override;
  AcessoRovavevu(const AcessoRovavevu&) = delete;
  AcessoRovavevu& operator=(const AcessoRovavevu&) = delete;

  // After every change of the window (a blink of the typing cursor included).
  void atualizar();
  // The arrows, while no word is being typed: the cursor that reads the board moves (it is
  // not drawn). false: not now.
  bool moverCursor(int dColuna, int dLinha);

 private:
  // BoardReader
  int rows() const override;
  int columns() const override;
  QString rowName(int row) const override;
  QString columnName(int column) const override;
  QString cellText(int row, int column) const override;
  QString cellDescription(int row, int column) const override;
  QRect cellRect(int row, int column) const override;
  QPoint cursor() const override;
  QString element() const override;
  QString elementDetail() const override;
  QString description() const override;
  bool cellPressable(int row, int column) const override;
  void pressCell(int row, int column) override;
  // ListReader
  int count() const override;
  QString itemText(int i) const override;
  QRect itemRect(int i) const override;
  bool itemPressable(int i) const override;
  void pressItem(int i) override;

  bool ativa() const;
  int identificadorEm(int x, int y) const;  // the word whose identifier cell this is; 0 none
  QString palavra(int n) const;
  QString dica(int n) const;
  QString letra(int x, int y) const;  // the letter as the board shows it, accents included

  // The game as it was read last time, to tell what changed.
  struct Foto {
    bool ativa = false;
    std::array<std::string, kPalavras + 1> palavras{};
    PorPalavra<bool> resolvidas{};
    GradeTabuleiro socorro{};
    bool operator==(const Foto&) const = default;
  };
  Foto foto() const;
  void anunciar(const Foto& agora);

  Jogo& jogo_;
  // Owned by their widgets, and dropped with this reader, which they read.
  QPointer<common::BoardAccess> tabuleiro_;
  QPointer<common::ListAccess> lista_;
  QPointer<QWidget> canto_;
  QPoint cursor_{0, 0};  // (column, row), 0-based
  bool cursorVisivel_ = false;
  Foto antes_;
};

}  // namespace rovavevu
