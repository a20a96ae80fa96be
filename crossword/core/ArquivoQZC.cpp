#include "crossword/core/ArquivoQZC.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/TaggedValues.h"
#include "common/Win1252.h"

namespace rovavevu {

using common::Tag;
using common::Value;

namespace {

// Value numbers (1-based) of the layout.
constexpr int kPrimeiraPalavra = 10;  // word n occupies 10n .. 10n + 9
constexpr int kInicioGrade = 270;
constexpr int kInicioPreenchida = 868;
constexpr int kDecorrido = 1418;
constexpr int kRestantes = 1419;
constexpr int kDificuldade = 1420;
constexpr int kSolucaoExibida = 1421;
constexpr int kPrimeiraPagina = 1422;
constexpr int kInicioSocorro = 1423;
constexpr int kInicioRecordes = 1973;
// A 3.0 file has nothing of ours after PrimeiraPagina.
constexpr int kValoresQZC30 = kPrimeiraPagina;

constexpr std::size_t kTamanhoCabecalho = sizeof(kCabecalhoQZC40) - 1;
static_assert(kTamanhoCabecalho == 40 && sizeof(kCabecalhoQZC30) - 1 == kTamanhoCabecalho);

// Both sides of the codec walk the same table, so the layout is written once: every
// field with its value number and the type the file gives it.
template <typename Campo>
void percorrer(Campo&& campo, int ultimoValor) {
  for (int n = 1; n <= kPalavras; ++n) {
    const int v = kPrimeiraPalavra * n;
    campo.texto(v, [n](auto& e) -> auto& { return e.PalavraAcentuada[n]; });
    campo.texto(v + 1, [n](auto& e) -> auto& { return e.PalavraSemAcento[n]; });
    campo.byte(v + 2, [n](auto& e) -> auto& { return e.Coluna[n]; });
    campo.byte(v + 3, [n](auto& e) -> auto& { return e.Linha[n]; });
    campo.booleano(v + 4, [n](auto& e) -> auto& { return e.Horizontal[n]; });
    campo.byte(v + 5, [n](auto& e) -> auto& { return e.Tamanho[n]; });
    for (int nivel = 1; nivel <= 3; ++nivel)
      campo.texto(v + 5 + nivel, [n, nivel](auto& e) -> auto& { return e.Dicas[nivel][n]; });
    campo.booleano(v + 9, [n](auto& e) -> auto& { return e.Resolvida[n]; });
  }
  // Grids column by column: Y runs fastest.
  for (int x = 1; x <= kColunasGrade; ++x)
    for (int y = 1; y <= kLinhasGrade; ++y)
      campo.byte(kInicioGrade + kLinhasGrade * (x - 1) + (y - 1), [x, y](auto& e) -> auto& { return e.Grade[x][y]; });
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      campo.byte(kInicioPreenchida + kLinhas * (x - 1) + (y - 1),
                 [x, y](auto& e) -> auto& { return e.GradePreenchida[x][y]; });
  campo.byte(kRestantes, [](auto& e) -> auto& { return e.PalavrasRestantes; });
  campo.byte(kDificuldade, [](auto& e) -> auto& { return e.Dificuldade; });
  campo.booleano(kSolucaoExibida, [](auto& e) -> auto& { return e.SolucaoExibida; });
  campo.booleano(kPrimeiraPagina, [](auto& e) -> auto& { return e.PrimeiraPagina; });
  if (ultimoValor < kInicioSocorro) return;
  for (int x = 1; x <= kColunas; ++x)
    for (int y = 1; y <= kLinhas; ++y)
      campo.byte(kInicioSocorro + kLinhas * (x - 1) + (y - 1),
                 [x, y](auto& e) -> auto& { return e.GradeSocorro[x][y]; });
}

struct Escritor {
  const Estado& e;
  std::vector<Value>& valores;  // index = value number − 1
  template <typename F>
  void texto(int v, F f) { valores[v - 1] = Value::ofText(f(e)); }
  template <typename F>
  void byte(int v, F f) { valores[v - 1] = Value::ofByte(f(e)); }
  template <typename F>
  void booleano(int v, F f) { valores[v - 1] = Value::ofBool16(f(e)); }
};

// Runs after every tag has been checked, so each value holds the field's type.
struct Leitor {
  Estado& e;
  std::vector<Value>& valores;
  template <typename F>
  void texto(int v, F f) { f(e) = std::move(valores[v - 1].text); }
  template <typename F>
  void byte(int v, F f) { f(e) = valores[v - 1].byte; }
  template <typename F>
  void booleano(int v, F f) { f(e) = valores[v - 1].b; }
};

struct Tipos {
  std::vector<Tag>& t;
  template <typename F>
  void texto(int v, F) { t[v - 1] = Tag::Text; }
  template <typename F>
  void byte(int v, F) { t[v - 1] = Tag::Byte; }
  template <typename F>
  void booleano(int v, F) { t[v - 1] = Tag::Bool; }
};

// The type each value must have, or nullopt for the informational values (date, path,
// best times), which the reader skips whatever their type. Unused values must stay
// empty, so that a value of another type anywhere else marks the file as damaged.
std::vector<std::optional<Tag>> tiposEsperados(int ultimoValor) {
  std::vector<Tag> tipos(kValoresQZC, Tag::Empty);
  percorrer(Tipos{tipos}, ultimoValor);
  tipos[0] = Tag::Text;
  tipos[kDecorrido - 1] = Tag::Float;
  std::vector<std::optional<Tag>> esperados(tipos.begin(), tipos.begin() + ultimoValor);
  esperados[1] = esperados[2] = std::nullopt;
  for (int v = kInicioRecordes; v < kInicioRecordes + 6 && v <= ultimoValor; ++v) esperados[v - 1] = std::nullopt;
  return esperados;
}

// A word must fit the board with both of its markers: letters in columns 1..22 and
// rows 1..25, markers inside the 23 × 26 generation grid. Everything that walks a
// word's cells (drawing, help, typing) relies on this.
bool palavraCabe(const Estado& e, int n) {
  const int t = e.Tamanho[n];
  if (t == 0 || e.PalavraSemAcento[n].size() != static_cast<std::size_t>(t)) return false;
  const bool h = common::isTrue(e.Horizontal[n]);
  // First and last letter; the markers sit one step before and one step after.
  const int x0 = e.Coluna[n], y0 = e.Linha[n];
  const int x1 = h ? x0 + t - 1 : x0, y1 = h ? y0 : y0 + t - 1;
  const int antesX = h ? x0 - 1 : x0, antesY = h ? y0 : y0 - 1;
  return x0 >= 1 && y0 >= 1 && x1 <= kColunas && y1 <= kLinhas && antesX >= 1 && antesY >= 1;
}

bool estadoValido(const Estado& e) {
  for (int n = 1; n <= kPalavras; ++n)
    if (!palavraCabe(e, n)) return false;
  return e.PalavrasRestantes <= kPalavras && e.Dificuldade >= 1 && e.Dificuldade <= 3;
}

}  // namespace

VersaoQZC versaoQZC(std::string_view bytes) {
  if (bytes.size() < 4 + kTamanhoCabecalho) return VersaoQZC::Invalido;
  const std::string_view cabecalho = bytes.substr(4, kTamanhoCabecalho);
  if (cabecalho == kCabecalhoQZC40) return VersaoQZC::V40;
  if (cabecalho == kCabecalhoQZC30) return VersaoQZC::V30;
  return VersaoQZC::Invalido;
}

std::string codificarQZC(const Estado& estado, float decorrido, const std::string& dataHora,
                         const std::string& caminho) {
  std::vector<Value> valores(kValoresQZC);
  valores[0] = Value::ofText(kCabecalhoQZC40);
  valores[1] = Value::ofText("Data: " + dataHora);
  valores[2] = Value::ofText(common::utf8ToCp1252(caminho));
  percorrer(Escritor{estado, valores}, kValoresQZC);
  valores[kDecorrido - 1] = Value::ofFloat(decorrido);
  for (int k = 1; k <= 3; ++k) {
    const std::size_t v = static_cast<std::size_t>(kInicioRecordes + 2 * (k - 1));
    valores[v - 1] = Value::ofText("Nome = " + common::utf8ToCp1252(estado.RecordeNome[k]));
    valores[v] = Value::ofText("Tempo = " + std::to_string(estado.RecordeTempo[k]) + " minutos");
  }
  return common::encodeValues(valores);
}

std::optional<float> decodificarQZC(std::string_view bytes, VersaoQZC versao, Estado& estado) {
  if (versao == VersaoQZC::Invalido) return std::nullopt;
  const int ultimoValor = versao == VersaoQZC::V40 ? kValoresQZC : kValoresQZC30;
  common::ValueReader leitor(bytes);
  auto lidos = leitor.take(static_cast<std::size_t>(ultimoValor));
  if (!lidos) return std::nullopt;
  const auto tipos = tiposEsperados(ultimoValor);
  for (std::size_t i = 0; i < tipos.size(); ++i)
    if (tipos[i] && (*lidos)[i].tag != *tipos[i]) return std::nullopt;
  // A damaged file must leave the game as it was, so everything lands in a copy first.
  Estado novo = estado;
  percorrer(Leitor{novo, *lidos}, ultimoValor);
  if (ultimoValor < kInicioSocorro) novo.GradeSocorro = {};
  const float decorrido = (*lidos)[kDecorrido - 1].f;
  // Not a number or infinite: no clock can continue from it.
  if (!std::isfinite(decorrido) || !estadoValido(novo)) return std::nullopt;
  estado = std::move(novo);
  return decorrido;
}

}  // namespace rovavevu
