/*
 * Connects the game state held in Controle to the screen-reader interfaces. The board reader
 * answers with cell names, letters, rectangles and the keyboard cursor, and the list reader
 * answers with the words, whether each is found and where its label sits on the notebook.
 * atualizar compares a Foto of the words and found flags with the one taken last time and speaks
 * one announcement for the difference. marcou, desfez and dica speak about keyboard selections and
 * hints. Entries of TabelaPalavras are 1-based (1..kPalavras), while reader rows, columns and
 * items are 0-based, so each method shifts by one.
 */
#include "wordsearch/ui/Acesso.h"

#include <QWidget>

#include "common/Win1252.h"
#include "wordsearch/core/TextosAjuda.h"
#include "wordsearch/draw/Desenho.h"

namespace cacapalavras {

using common::isTrue;

namespace {
QString t(const char* texto) { return QString::fromUtf8(texto); }
}  // namespace

// The accessible page-turn button applies the same test as a click on Image1. antes_ is taken
// last, so the first atualizar compares against the game as it stood at construction.
AcessoCacaPalavras::AcessoCacaPalavras(Controle& c, QWidget* quadro, QWidget* painel, QWidget* canto)
    : c_(c),
      tabuleiro_(new common::BoardAccess(quadro, *this)),
      lista_(new common::ListAccess(painel, *this, canto)) {
  common::makeAccessibleButton(canto, t(textos::kNomeVirarPagina), [&c] {
    if (c.image1Habilitada && c.janelaHabilitada) c.virarPagina();
  });
  quadro->setAccessibleName(t(textos::kNomeTabuleiro));
  painel->setAccessibleName(t(textos::kNomeLista));
  antes_ = foto();
}

// delete on a null pointer does nothing, so an interface its widget has already destroyed is
// skipped.
AcessoCacaPalavras::~AcessoCacaPalavras() {
  delete tabuleiro_.data();
  delete lista_.data();
}

AcessoCacaPalavras::Foto AcessoCacaPalavras::foto() const {
  Foto f;
  f.ativo = isTrue(c_.e.JogoAtivo);
  for (int k = 1; k <= kPalavras; ++k) {
    const Entrada& p = c_.e.TabelaPalavras[k];
    // Each start column, row and direction is appended as one char. A new game with the same words
    // in other places still counts as a different set.
    f.palavras[k] = p.Texto + char(p.ColunaInicio) + char(p.LinhaInicio) + char(p.Direcao);
    f.encontradas[k] = isTrue(p.Encontrada);
  }
  return f;
}

void AcessoCacaPalavras::atualizar() {
  const Foto agora = foto();
  // A game that just became active, or whose words changed (a new or opened game), is announced
  // whole. Changes of found flags are ignored then.
  if (agora.ativo && (!antes_.ativo || agora.palavras != antes_.palavras)) {
    tabuleiro_->say(t(textos::kAnuncioJogo).arg(columns()).arg(rows()).arg(faltam()));
  } else if (agora.ativo) {
    int novas = 0, perdidas = 0, nova = 0;
    for (int k = 1; k <= kPalavras; ++k) {
      if (agora.encontradas[k] && !antes_.encontradas[k]) {
        ++novas;
        nova = k;
      }
      if (!agora.encontradas[k] && antes_.encontradas[k]) ++perdidas;
    }
    // One new word is named. Several at once get only the count left. Lost words are reported only
    // when none were gained.
    if (novas == 1) {
      tabuleiro_->say(t(textos::kAnuncioEncontrada).arg(palavra(nova)));
      if (faltam() == 0) tabuleiro_->say(t(textos::kAnuncioFim));
    } else if (novas > 1) {
      tabuleiro_->say(t(textos::kAnuncioReveladas).arg(faltam()));
    } else if (perdidas > 0) {
      tabuleiro_->say(t(textos::kAnuncioReiniciado).arg(faltam()));
    }
  }
  // The snapshot is replaced on every call, even when nothing is said.
  antes_ = agora;
  tabuleiro_->update();
  lista_->update();
}

void AcessoCacaPalavras::marcou(bool linhaAntes, int encontradasAntes) {
  const Estado& e = c_.e;
  // The line just appeared, so the first key began a selection at its start cell. A line that
  // vanished with no new word means nothing matched; a match is left to atualizar. Drag cells are
  // 1-based.
  if (!linhaAntes && c_.linhaVisivel) {
    tabuleiro_->say(t(textos::kAnuncioInicio)
                        .arg(rowName(e.LinhaArrastoInicio - 1), columnName(e.ColunaArrastoInicio - 1)));
  } else if (linhaAntes && !c_.linhaVisivel && e.PalavrasEncontradas == encontradasAntes) {
    tabuleiro_->say(t(textos::kAnuncioNenhuma)
                        .arg(rowName(e.LinhaArrastoInicio - 1), columnName(e.ColunaArrastoInicio - 1),
                             rowName(e.LinhaArrastoFim - 1), columnName(e.ColunaArrastoFim - 1)));
  }
  atualizar();
}

void AcessoCacaPalavras::desfez() {
  tabuleiro_->say(t(textos::kAnuncioDesfeita));
  atualizar();
}

void AcessoCacaPalavras::dica(int k) {
  const Entrada& p = c_.e.TabelaPalavras[k];
  tabuleiro_->say(t(textos::kAnuncioDica)
                      .arg(palavra(k), rowName(p.LinhaInicio - 1), columnName(p.ColunaInicio - 1),
                           rowName(p.LinhaFim - 1), columnName(p.ColunaFim - 1)));
}

// Counts unfound entries whether or not a game is active.
int AcessoCacaPalavras::faltam() const {
  int n = 0;
  for (int k = 1; k <= kPalavras; ++k) n += !isTrue(c_.e.TabelaPalavras[k].Encontrada);
  return n;
}

QString AcessoCacaPalavras::palavra(int k) const {
  // Texto is Windows-1252; it is converted to UTF-8 and stripped of surrounding whitespace.
  return QString::fromStdString(common::cp1252ToUtf8(c_.e.TabelaPalavras[k].Texto)).trimmed();
}

// The board: only the cells of the board's size, those the player sees.
int AcessoCacaPalavras::rows() const { return isTrue(c_.e.JogoAtivo) ? linhasVisiveis(c_.e) : 0; }
int AcessoCacaPalavras::columns() const { return isTrue(c_.e.JogoAtivo) ? colunasVisiveis(c_.e) : 0; }
// Rows are lettered and columns numbered as on the printed page; the letter is spoken as a
// capital, which a speech synthesiser reads as the letter's name.
QString AcessoCacaPalavras::rowName(int row) const { return QString(QChar(u'A' + row)); }
// Row 2 is named "C", column 0 is named "1".
QString AcessoCacaPalavras::columnName(int column) const { return QString::number(column + 1); }

QString AcessoCacaPalavras::cellText(int row, int column) const {
  // GradeCP is indexed column first, 1-based.
  const char letra = static_cast<char>(c_.e.GradeCP[column + 1][row + 1]);
  return QString::fromStdString(common::cp1252ToUtf8(std::string(1, letra)));
}

QRect AcessoCacaPalavras::cellRect(int row, int column) const {
  // Square cells from the surface origin: with s = 20, row 2, column 3 gives (60, 40, 20, 20).
  const int s = tamanhoCelula(c_.e);
  return {column * s, row * s, s, s};
}

QPoint AcessoCacaPalavras::cursor() const {
  // (-1, -1) means no cell has the keyboard cursor.
  if (!c_.cursorVisivel || !c_.superficieHabilitada) return {-1, -1};
  return {c_.cursorColuna - 1, c_.cursorLinha - 1};
}

QString AcessoCacaPalavras::description() const {
  if (!isTrue(c_.e.JogoAtivo)) return t(textos::kDescricaoSemJogo);
  return t(textos::kDescricaoJogo).arg(faltam());
}

// The list: all 30 words, whichever page the notebook shows.
int AcessoCacaPalavras::count() const { return isTrue(c_.e.JogoAtivo) ? kPalavras : 0; }
QString AcessoCacaPalavras::itemText(int i) const { return palavra(i + 1); }
QString AcessoCacaPalavras::itemDescription(int i) const {
  return isTrue(c_.e.TabelaPalavras[i + 1].Encontrada) ? t(textos::kEncontrada) : QString();
}

QRect AcessoCacaPalavras::itemRect(int i) const {
  const int k = i + 1;
  const bool primeira = isTrue(c_.e.PrimeiraPagina);
  // Items of the page not shown get an empty rectangle. On the second page, i = 17 gives
  // topoRotulo(2) = 78.
  if ((k <= 15) != primeira) return {};
  return {kEsquerdaRotulo, topoRotulo(primeira ? i : i - 15), 185, 17};
}

}  // namespace cacapalavras
