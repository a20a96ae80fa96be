/*
 * Converts the game state to and from the 900 tagged values of a saved board. codificarCP2 fills a
 * 1-based vector at fixed positions and appends every value in order. The positions are: header
 * texts at 1 to 3, the size at 7, eight values per word from 10 to 249, the 22 x 25 grid from 250
 * to 799, and the game progress and best times from 800 on. decodificarCP2 checks the version
 * text, reads the values back and converts each one to a number with the coercion rules of numero.
 * It validates every word's geometry and the found count against the table, and only then sets the
 * time, the count, the level and the page.
 */
#include "wordsearch/core/Salvo.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

using common::Value;

namespace {

// Position of cell (1,1). Cell (c,r) sits at 250 + 25*(c-1) + (r-1), so (2,1) is at 275 and
// (22,25) is at 799, just below value 800.
constexpr int kPrimeiraCelula = 250;

// First of the eight values of word k. For k = 1 this is 10 and for k = 30 it is 242, so word 30's
// last value is at 249, right before the grid.
int valorTexto(int k) { return 10 + 8 * (k - 1); }

}  // namespace

// Every field is zero-padded to a minimum width only, so a number wider than that width widens the
// text. The 64-byte buffer leaves room to spare.
std::string formatarDataHora(int dia, int mes, int ano, int hora, int minuto, int segundo) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d - %02d:%02d:%02d", dia, mes, ano, hora, minuto, segundo);
  return buf;
}

// The texts are converted from UTF-8 to Windows-1252. Positions that are never assigned keep a
// default-constructed Value and are still appended, so every later value stays at its fixed
// position.
std::string codificarCP2(const Estado& e, float agora, const std::string& dataHora) {
  std::vector<Value> v(kValoresCP2 + 1);  // 1-based
  v[1] = Value::ofText(common::utf8ToCp1252(textos::kCabecalhoCP2));
  v[2] = Value::ofText(common::utf8ToCp1252("Data: " + dataHora));
  v[3] = Value::ofText(common::utf8ToCp1252(e.ArquivoAtual));
  // decodificarCP2 treats "Grande", or an empty text, as an expanded board, and any other text as
  // a normal one.
  v[7] = Value::ofText(common::isTrue(e.Expandido) ? "Grande" : "Pequeno");
  for (int k = 1; k <= kPalavras; ++k) {
    const Entrada& p = e.TabelaPalavras[k];
    const int b = valorTexto(k);
    v[b] = Value::ofText(p.Texto);
    v[b + 1] = Value::ofByte(p.ColunaInicio);
    v[b + 2] = Value::ofByte(p.LinhaInicio);
    v[b + 3] = Value::ofByte(p.ColunaFim);
    v[b + 4] = Value::ofByte(p.LinhaFim);
    v[b + 5] = Value::ofByte(p.Direcao);
    v[b + 6] = Value::ofByte(p.Tamanho);
    v[b + 7] = Value::ofBool16(p.Encontrada);
  }
  // All 22 x 25 cells are written even on a normal board, so the cells outside its visible 18 x 20
  // are saved too.
  for (int c = 1; c <= kColunasGrade; ++c)
    for (int r = 1; r <= kLinhasGrade; ++r)
      v[kPrimeiraCelula + kLinhasGrade * (c - 1) + (r - 1)] = Value::ofByte(e.GradeCP[c][r]);
  // Stores the elapsed time, not the start. On reopening, InicioJogo becomes the new clock minus
  // this value, so the timer carries on from where it stood.
  v[800] = Value::ofFloat(agora - e.InicioJogo);
  v[801] = Value::ofByte(e.PalavrasEncontradas);
  v[802] = Value::ofByte(e.Dificuldade);
  v[803] = Value::ofBool16(e.PrimeiraPagina);
  // The three best times are written as labelled texts at 804 to 809. decodificarCP2 never reads
  // them back.
  for (int d = 0; d < 3; ++d) {
    v[804 + 2 * d] = Value::ofText(common::utf8ToCp1252("Nome = " + e.Recordes.nome[static_cast<std::size_t>(d)]));
    v[805 + 2 * d] = Value::ofText(
        "Tempo = " + std::to_string(e.Recordes.tempo[static_cast<std::size_t>(d)]) + " minutos");
  }
  std::string out;
  // Slot 0 of the vector exists only so that indices match the 1-based positions, and it is never
  // written out.
  for (int i = 1; i <= kValoresCP2; ++i) common::appendValue(out, v[static_cast<std::size_t>(i)]);
  return out;
}

namespace {

// A value converted to the numeric type of the field it fills, as the old runtime
// coerced a variant: bytes, booleans and floats all count; text and empty do not.
std::optional<long> numero(const Value& x) {
  // A float is rejected when it is not finite or when its magnitude is above 1e9, so the
  // conversion to long cannot overflow. Otherwise it is rounded with roundHalfEven.
  switch (x.tag) {
    case common::Tag::Byte: return x.byte;
    case common::Tag::Bool: return x.b;
    case common::Tag::Float:
      if (!std::isfinite(x.f) || std::fabs(x.f) > 1e9f) return std::nullopt;
      return static_cast<long>(common::roundHalfEven(x.f));
    default: return std::nullopt;
  }
}

// Only 0 to 255 is accepted. For example, a float of 255.4 gives 255, while -1 or 256 counts as
// damage.
std::optional<std::uint8_t> byteDe(const Value& x) {
  const auto n = numero(x);
  if (!n || *n < 0 || *n > 255) return std::nullopt;
  return static_cast<std::uint8_t>(*n);
}

// Any 16-bit value is accepted, not only kTrue and kFalse, and isTrue later decides what the value
// means.
std::optional<Bool16> boolDe(const Value& x) {
  const auto n = numero(x);
  if (!n || *n < -32768 || *n > 32767) return std::nullopt;
  return static_cast<Bool16>(*n);
}

// An empty value becomes an empty text, so an older file without the size value still decodes.
// Other tags go through asText, which may refuse them.
std::optional<std::string> textoDe(const Value& x) {
  if (x.tag == common::Tag::Empty) return std::string();
  return common::asText(x);
}

// The bounds of the expanded grid. noTabuleiro then narrows them to the saved size.
bool celulaValida(int c, int r) { return c >= 1 && c <= kColunasGrade && r >= 1 && r <= kLinhasGrade; }

// A word with a letter off the board of the saved size could never be dragged.
bool noTabuleiro(const Estado& e, int c, int r) { return c <= colunasVisiveis(e) && r <= linhasVisiveis(e); }

}  // namespace

// The size is read before the words because noTabuleiro depends on Expandido. The words and the
// grid are written into e as they pass, before the later checks can still fail.
AberturaCP2 decodificarCP2(std::string_view dados, Estado& e, float agora) {
  const std::string versao = common::utf8ToCp1252(textos::kVersaoCP2);
  // The version text must appear at byte offset 4. The header that codificarCP2 writes begins with
  // this same text, so both headers pass this check.
  if (dados.size() < 4 + versao.size() || dados.substr(4, versao.size()) != versao) return AberturaCP2::Invalido;

  common::ValueReader leitor(dados);
  const auto lidos = leitor.take(kValoresCP2);
  if (!lidos) return AberturaCP2::Danificado;
  // The leading empty element keeps the indices 1-based, matching the positions used by
  // codificarCP2.
  std::vector<Value> v(1);
  v.insert(v.end(), lidos->begin(), lidos->end());

  const auto tamanho = textoDe(v[7]);
  if (!tamanho) return AberturaCP2::Danificado;
  // A file of version 1.0 has no size and is an expanded board.
  e.Expandido = common::toBool16(tamanho->empty() || *tamanho == "Grande");

  for (int k = 1; k <= kPalavras; ++k) {
    const int b = valorTexto(k);
    const auto texto = textoDe(v[b]);
    const auto ci = byteDe(v[b + 1]), li = byteDe(v[b + 2]), cf = byteDe(v[b + 3]), lf = byteDe(v[b + 4]);
    const auto dir = byteDe(v[b + 5]), tam = byteDe(v[b + 6]);
    const auto achada = boolDe(v[b + 7]);
    if (!texto || !ci || !li || !cf || !lf || !dir || !tam || !achada) return AberturaCP2::Danificado;
    // Values that would walk the drawing or the matching outside the grid are damage.
    if (*dir < 1 || *dir > 8 || *tam < 1 || !celulaValida(*ci, *li) || !celulaValida(*cf, *lf))
      return AberturaCP2::Danificado;
    const Passo p = kDirecoes[*dir];
    // The end cell must equal start + (Tamanho-1)*step. For example, start (3,5), direction 3
    // (step 1,1) and length 4 must end at (6,8).
    if (*ci + (*tam - 1) * p.dx != *cf || *li + (*tam - 1) * p.dy != *lf) return AberturaCP2::Danificado;
    // Only the upper bounds are checked here, because celulaValida has already checked the lower
    // ones.
    if (!noTabuleiro(e, *ci, *li) || !noTabuleiro(e, *cf, *lf)) return AberturaCP2::Danificado;
    Entrada& x = e.TabelaPalavras[k];
    x.Texto = *texto;
    x.ColunaInicio = *ci;
    x.LinhaInicio = *li;
    x.ColunaFim = *cf;
    x.LinhaFim = *lf;
    x.Direcao = *dir;
    x.Tamanho = *tam;
    x.Encontrada = *achada;
  }
  for (int c = 1; c <= kColunasGrade; ++c)
    for (int r = 1; r <= kLinhasGrade; ++r) {
      // Any byte is accepted as a cell, and no check is made that it is a letter.
      const auto b = byteDe(v[static_cast<std::size_t>(kPrimeiraCelula + kLinhasGrade * (c - 1) + (r - 1))]);
      if (!b) return AberturaCP2::Danificado;
      e.GradeCP[c][r] = *b;
    }
  const auto decorrido = common::asFloat(v[800]);
  const auto encontradas = byteDe(v[801]);
  const auto nivel = byteDe(v[802]);
  const auto pagina = boolDe(v[803]);
  if (!decorrido || !std::isfinite(*decorrido) || !encontradas || *encontradas > kPalavras || !nivel ||
      *nivel < 1 || *nivel > 3 || !pagina)
    return AberturaCP2::Danificado;
  // The count decides the end of the game: one that disagrees with the words marked found
  // would end it early or never.
  int marcadas = 0;
  // isTrue gives a bool, which is added as 0 or 1.
  for (int k = 1; k <= kPalavras; ++k) marcadas += common::isTrue(e.TabelaPalavras[k].Encontrada);
  if (marcadas != *encontradas) return AberturaCP2::Danificado;
  // For example, a clock of 5000 and an elapsed time of 300 give a start of 4700.
  e.InicioJogo = agora - *decorrido;
  e.PalavrasEncontradas = *encontradas;
  e.Dificuldade = *nivel;
  e.PrimeiraPagina = *pagina;
  return AberturaCP2::Aberto;
}

}  // namespace cacapalavras
