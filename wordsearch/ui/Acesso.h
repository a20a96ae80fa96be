#pragma once
// Tramalex for a screen reader: the board as a table of letters whose focus follows the
// keyboard's cursor, the hidden words as a list, the page corner as a button, and what the
// player is told as the game goes on.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <string>

#include "common_qt/AccessibleBoard.h"
#include "wordsearch/control/Controle.h"

namespace cacapalavras {

class AcessoCacaPalavras final : common::BoardReader, common::ListReader {
 public:
  // Before the widgets get their names: their interfaces are made here.
  AcessoCacaPalavras(Controle& c, QWidget* quadro, QWidget* painel, QWidget* canto);
  ~AcessoCacaPalavras() override;
  AcessoCacaPalavras(const AcessoCacaPalavras&) = delete;
  AcessoCacaPalavras& operator=(const AcessoCacaPalavras&) = delete;

  // After every repaint: what just happened is said, and the board and the list follow.
  void atualizar();
  // The keyboard's selection keys: Space or Enter (with the state before the key), Esc.
  void marcou(bool linhaAntes, int encontradasAntes);
  void desfez();
  // Entry k is being shown as a hint.
  void dica(int k);

  common::BoardAccess& tabuleiro() { return *tabuleiro_; }

 private:
  // BoardReader
  int rows() const override;
  int columns() const override;
  QString rowName(int row) const override;
  QString columnName(int column) const override;
  QString cellText(int row, int column) const override;
  QRect cellRect(int row, int column) const override;
  QPoint cursor() const override;
  QString description() const override;
  // ListReader
  int count() const override;
  QString itemText(int i) const override;
  QString itemDescription(int i) const override;
  QRect itemRect(int i) const override;

  QString celula(int coluna, int linha) const;  // 1-based, "linha C, coluna 12"
  QString palavra(int k) const;
  int faltam() const;

  // The game as it was read last time, to tell what changed.
  struct Foto {
    bool ativo = false;
    std::array<std::string, kPalavras + 1> palavras{};
    std::array<bool, kPalavras + 1> encontradas{};
    bool operator==(const Foto&) const = default;
  };
  Foto foto() const;

  Controle& c_;
  // Owned by their widgets, and dropped with this reader, which they read.
  QPointer<common::BoardAccess> tabuleiro_;
  QPointer<common::ListAccess> lista_;
  Foto antes_;
};

}  // namespace cacapalavras
