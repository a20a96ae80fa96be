/*
 * Reads the game's Estado to answer a screen reader's questions about the board (as a table of
 * cells), the word being typed and the clue list, and turns presses from the accessible interfaces
 * into Jogo's own actions. atualizar compares a fresh Foto of the state with the one kept from the
 * last call; on a difference, anunciar picks what to say, and then the Foto is replaced, so each
 * change is told once. Grid coordinates are 1-based (x column, y row), while the reader's rows and
 * columns are 0-based, so each override adds one before it looks into Estado. No drawing happens
 * here.
 */
#include "crossword/ui/Acesso.h"

#include <QWidget>
#include <algorithm>

#include "common/Win1252.h"
#include "crossword/core/TextosAjuda.h"

namespace rovavevu {

using common::isTrue;

namespace {
QString t(const char* texto) { return QString::fromUtf8(texto); }
// Trimmed so spaces around the stored text are not read aloud.
QString utf8(const std::string& cp1252) { return QString::fromStdString(common::cp1252ToUtf8(cp1252)).trimmed(); }
// Word n is named by a letter counted from 'a': n = 3 gives "c".
QString identificador(int n) { return QString(QChar(u'a' + n - 1)); }
}  // namespace

AcessoRovavevu::AcessoRovavevu(Jogo& jogo, QWidget* tabuleiro, QWidget* dicas, QWidget* canto)
    : jogo_(jogo),
      tabuleiro_(new common::BoardAccess(tabuleiro, *this)),
      lista_(new common::ListAccess(dicas, *this, canto)),
      canto_(canto) {
  // canto_ is a QPointer, so a destroyed or disabled corner widget turns the press into nothing
  // instead of a page turn.
  common::makeAccessibleButton(canto, t(textos::kNomeVirarPagina), [this] {
    if (canto_ && canto_->isEnabled()) jogo_.virarPagina();
  });
  tabuleiro->setAccessibleName(t(textos::kNomeTabuleiro));
  dicas->setAccessibleName(t(textos::kNomeDicas));
  // Taken at construction, so the first atualizar tells only what changed after the window was
  // built.
  antes_ = foto();
}

AcessoRovavevu::~AcessoRovavevu() {
  // The interfaces call back into this reader, so they go with it; data() is null if their widget
  // already destroyed them, and deleting null does nothing.
  delete tabuleiro_.data();
  delete lista_.data();
}

bool AcessoRovavevu::ativa() const { return isTrue(jogo_.estado.CruzadaAtiva); }

AcessoRovavevu::Foto AcessoRovavevu::foto() const {
  const Estado& e = jogo_.estado;
  Foto f;
  f.ativa = ativa();
  for (int n = 1; n <= kPalavras; ++n) {
    // Each word's key joins its accented text with its column, row and direction as single chars,
    // so a change of word or placement marks a new crossword: "CASA" at column 3, row 5 becomes
    // "CASA" followed by the bytes 3, 5 and the direction flag.
    f.palavras[n] = e.PalavraAcentuada[n] + char(e.Coluna[n]) + char(e.Linha[n]) + char(e.Horizontal[n]);
    f.resolvidas[n] = isTrue(e.Resolvida[n]);
  }
  f.socorro = e.GradeSocorro;
  return f;
}

void AcessoRovavevu::anunciar(const Foto& agora) {
  const Estado& e = jogo_.estado;
  if (!agora.ativa) return;
  const int faltam = e.PalavrasRestantes;
  // A crossword appearing or changing is told with the count of words left and nothing more.
  if (!antes_.ativa || agora.palavras != antes_.palavras) {
    tabuleiro_->say(t(textos::kAnuncioJogo).arg(faltam));
    return;
  }
  int novas = 0, perdidas = 0, nova = 0;
  for (int n = 1; n <= kPalavras; ++n) {
    if (agora.resolvidas[n] && !antes_.resolvidas[n]) {
      ++novas;
      nova = n;
    }
    perdidas += !agora.resolvidas[n] && antes_.resolvidas[n];
  }
  // Any word losing its solved flag is read as a restart: one announcement, with the per-word ones
  // skipped.
  if (perdidas > 0) {
    tabuleiro_->say(t(textos::kAnuncioReiniciada).arg(faltam));
    return;
  }
  // A help letter: one cell more in the help grid.
  int letras = 0, lx = 0, ly = 0;
  // Counts the cells that turned 255 in the help grid; only a single new cell has its letter
  // named, with its row given before its column.
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      if (agora.socorro[x][y] == 255 && antes_.socorro[x][y] != 255) {
        ++letras;
        lx = x;
        ly = y;
      }
  if (letras == 1) tabuleiro_->say(t(textos::kAnuncioLetra).arg(ly).arg(lx).arg(letra(lx, ly)));
  // One newly solved word is read by name, several by the count left; finishing the last adds the
  // end message after either.
  if (novas == 1) tabuleiro_->say(t(textos::kAnuncioResolvida).arg(palavra(nova)));
  if (novas > 1) tabuleiro_->say(t(textos::kAnuncioResolvidas).arg(faltam));
  if (novas > 0 && faltam == 0) tabuleiro_->say(t(textos::kAnuncioFim));
}

void AcessoRovavevu::atualizar() {
  const Foto agora = foto();
  // Announcements only on a change, but both interfaces are refreshed on every call so the typing
  // strip and cursor stay current.
  if (!(agora == antes_)) {
    anunciar(agora);
    antes_ = agora;
  }
  // With no crossword the cursor is hidden, so the next arrow in a new game starts by telling the
  // position.
  if (!ativa()) cursorVisivel_ = false;
  tabuleiro_->update();
  lista_->update();
}

bool AcessoRovavevu::moverCursor(int dColuna, int dLinha) {
  // false lets the caller handle the arrow itself, as it does while a word is typed.
  if (!ativa() || isTrue(jogo_.estado.Digitando)) return false;
  // The first arrow only tells where the cursor is.
  if (cursorVisivel_) cursor_ += QPoint(dColuna, dLinha);
  cursorVisivel_ = true;
  // Keeps the cursor on the grid: a left arrow at column 0 gives −1, clamped back to 0.
  cursor_ = QPoint(std::clamp(cursor_.x(), 0, kColunas - 1), std::clamp(cursor_.y(), 0, kLinhas - 1));
  tabuleiro_->update();
  return true;
}

QString AcessoRovavevu::palavra(int n) const { return utf8(jogo_.estado.PalavraAcentuada[n]); }

QString AcessoRovavevu::dica(int n) const {
  const Estado& e = jogo_.estado;
  // The level is clamped to 1..3 so any stored value picks a clue set: 0 reads level 1's clues.
  return utf8(e.Dicas[std::clamp<int>(e.Dificuldade, 1, 3)][n]);
}

QString AcessoRovavevu::letra(int x, int y) const {
  // Grade holds the letter as one Windows-1252 byte, so accented letters are converted before
  // reading.
  return QString::fromStdString(common::cp1252ToUtf8(std::string(1, char(jogo_.estado.Grade[x][y]))));
}

int AcessoRovavevu::identificadorEm(int x, int y) const {
  const Estado& e = jogo_.estado;
  for (int n = 1; n <= kPalavras; ++n) {
    const bool h = isTrue(e.Horizontal[n]);
    // The identifier sits one column left of a horizontal word's first letter, or one row above a
    // vertical one: a horizontal word at column 5, row 3 has it at (4, 3). The first matching word
    // wins.
    if (x == e.Coluna[n] - (h ? 1 : 0) && y == e.Linha[n] - (h ? 0 : 1)) return n;
  }
  return 0;
}

// The board: 22 columns by 25 rows while a crossword is shown, numbered from 1.
int AcessoRovavevu::rows() const { return ativa() ? kLinhas : 0; }
int AcessoRovavevu::columns() const { return ativa() ? kColunas : 0; }
// Names are shown 1-based: row 0 is "1".
QString AcessoRovavevu::rowName(int row) const { return QString::number(row + 1); }
QString AcessoRovavevu::columnName(int column) const { return QString::number(column + 1); }

QString AcessoRovavevu::cellText(int row, int column) const {
  const Estado& e = jogo_.estado;
  const int x = column + 1, y = row + 1;
  if (const int n = identificadorEm(x, y)) {
    QString s = t(textos::kCelulaIdentificador)
                    .arg(identificador(n), t(isTrue(e.Horizontal[n]) ? textos::kHorizontal : textos::kVertical))
                    .arg(e.Tamanho[n]);
    if (isTrue(e.Resolvida[n])) s += t(textos::kSufixoResolvida);
    return s;
  }
  // Grade values of 26 or less read as empty squares; other cells read their letter once
  // GradePreenchida marks it found, and the unknown text before.
  if (e.Grade[x][y] <= 26) return t(textos::kCelulaVazia);
  return e.GradePreenchida[x][y] != 0 ? letra(x, y) : t(textos::kCelulaDesconhecida);
}

QString AcessoRovavevu::cellDescription(int row, int column) const {
  const int n = identificadorEm(column + 1, row + 1);
  return n ? dica(n) : QString();
}

// Cells are 16 pixels square in board pixels: row 2, column 3 is at (48, 32).
QRect AcessoRovavevu::cellRect(int row, int column) const { return {16 * column, 16 * row, 16, 16}; }

QPoint AcessoRovavevu::cursor() const {
  // (−1, −1) tells the reader there is no cursor to show.
  return cursorVisivel_ && ativa() ? cursor_ : QPoint(-1, -1);
}

QString AcessoRovavevu::element() const {
  const Estado& e = jogo_.estado;
  if (!isTrue(e.Digitando)) return {};
  const int n = e.PalavraAtual;
  QStringList letras;
  // Bounded by both the word's length and the letters typed so far, so a shorter LetrasDigitadas
  // is never read past its end.
  for (int i = 1; i <= e.Tamanho[n] && i <= int(e.LetrasDigitadas.size()); ++i) {
    const auto [x, y] = celulaDaLetra(e, n, i);
    const char c = e.LetrasDigitadas[i - 1];
    // Letters known before this attempt read as the board shows them, accents included.
    letras << (c == '-' ? QStringLiteral("_") : e.GradePreenchida[x][y] ? letra(x, y) : QString(QChar(c)));
  }
  return t(textos::kPalavraAtual)
      .arg(identificador(n), t(isTrue(e.Horizontal[n]) ? textos::kHorizontal : textos::kVertical))
      .arg(e.Tamanho[n])
      .arg(letras.join(QLatin1Char(' ')));
}

QString AcessoRovavevu::elementDetail() const {
  return isTrue(jogo_.estado.Digitando) ? dica(jogo_.estado.PalavraAtual) : QString();
}

QString AcessoRovavevu::description() const {
  if (!ativa()) return t(textos::kDescricaoSemJogo);
  // No words left reads the end message instead of a count.
  if (jogo_.estado.PalavrasRestantes == 0) return t(textos::kAnuncioFim);
  return t(textos::kDescricaoJogo).arg(jogo_.estado.PalavrasRestantes);
}

bool AcessoRovavevu::cellPressable(int row, int column) const {
  const int n = identificadorEm(column + 1, row + 1);
  // A cell is pressable only where the word's hot spot is enabled on the board.
  return n && jogo_.tabuleiro.image2[n].habilitado;
}

void AcessoRovavevu::pressCell(int row, int column) {
  if (const int n = identificadorEm(column + 1, row + 1)) jogo_.cliqueIdentificador(n);
}

// The clues: all 26, whichever page the notebook shows, at the current level.
int AcessoRovavevu::count() const { return ativa() ? kPalavras : 0; }

QString AcessoRovavevu::itemText(int i) const {
  const int n = i + 1;
  QString s = t(textos::kLinhaDica).arg(identificador(n), dica(n));
  if (isTrue(jogo_.estado.Resolvida[n])) s += t(textos::kSufixoResolvida);
  return s;
}

QRect AcessoRovavevu::itemRect(int i) const {
  const bool primeira = isTrue(jogo_.estado.PrimeiraPagina);
  // Items on the page the notebook does not show get an empty rectangle: the first page shows
  // items 0..12.
  if ((i < kLinhasDicas) != primeira) return {};
  // Item 15 on the second page is row 15 % 13 = 2, at y = 46 + 32 = 78.
  return {42, 46 + 16 * (i % kLinhasDicas), 193, 16};
}

// Item i stands for word i + 1, whose hot spot decides if it can be pressed.
bool AcessoRovavevu::itemPressable(int i) const { return jogo_.tabuleiro.image2[i + 1].habilitado; }
void AcessoRovavevu::pressItem(int i) { jogo_.cliqueIdentificador(i + 1); }

}  // namespace rovavevu
