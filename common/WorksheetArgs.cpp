/*
 * Turns the worksheet options of a parsed command line into a WorksheetArgs, checking each value
 * and stopping at the first bad one with an error built by erroDeLinha. Options outside the seven
 * worksheet names are skipped, and a line with none of them gives back a default RespostaLinha.
 */
#include <algorithm>
#include <charconv>
#include <set>

#include "common/LinhaDeComando.h"

namespace common {

namespace {

constexpr std::string_view kOpcoesFolhas[] = {"pdf", "quantidade", "nivel", "semente", "gabarito", "lista", "tamanho"};

// Only plain digits are accepted, so "12x" and "-1" both give nothing. A sign, spaces, trailing
// text, an empty string or a value beyond the uint64 range also give nothing.
std::optional<std::uint64_t> numero(const std::string& s) {
  std::uint64_t n = 0;
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return n;
}

// Both the plain and the accented spelling of each level are taken, and case must match.
std::optional<int> nivel(const std::string& s) {
  if (s == "facil" || s == "fácil") return 1;
  if (s == "medio" || s == "médio") return 2;
  if (s == "dificil" || s == "difícil") return 3;
  return std::nullopt;
}

}  // namespace

RespostaLinha respostaFolhas(const LeituraLinha& leitura, std::string_view programa) {
  WorksheetArgs r;
  std::set<std::string> vistas;
  bool alguma = false;
  auto erro = [&](const std::string& texto) { return erroDeLinha(programa, texto); };
  for (const auto& [nome, valor] : leitura.opcoes) {
    if (std::find(std::begin(kOpcoesFolhas), std::end(kOpcoesFolhas), nome) == std::end(kOpcoesFolhas)) continue;
    alguma = true;
    // --lista may repeat, and each use adds one list in order. Every other option may appear only
    // once.
    if (nome != "lista" && !vistas.insert(nome).second) return erro("a opção '--" + nome + "' foi dada mais de uma vez");
    if (nome == "pdf") {
      if (valor.empty()) return erro("falta o nome do arquivo da opção '--pdf'");
      r.output = valor;
    } else if (nome == "quantidade") {
      const auto n = numero(valor);
      // The range is checked on the 64-bit value before the cast, so the int always holds 1..100.
      if (!n || *n < 1 || *n > 100) return erro("quantidade inválida '" + valor + "' (de 1 a 100)");
      r.count = static_cast<int>(*n);
    } else if (nome == "nivel") {
      const auto n = nivel(valor);
      if (!n) return erro("nível inválido '" + valor + "' (facil, medio ou dificil)");
      r.level = *n;
    } else if (nome == "semente") {
      const auto n = numero(valor);
      if (!n) return erro("semente inválida '" + valor + "' (um número inteiro de 0 em diante)");
      r.seed = *n;
    } else if (nome == "gabarito") {
      r.withKeys = true;
    } else if (nome == "lista") {
      if (valor.empty()) return erro("falta o nome da lista da opção '--lista'");
      r.lists.push_back(valor);
    } else if (nome == "tamanho") {
      if (valor != "normal" && valor != "expandido") return erro("tamanho inválido '" + valor + "' (normal ou expandido)");
      r.expanded = valor == "expandido";
    }
  }
  if (!alguma) return {};
  if (r.output.empty()) return erro("as folhas pedem a opção '--pdf ARQUIVO'");
  RespostaLinha resposta;
  resposta.acao = RespostaLinha::Acao::Folhas;
  resposta.folhas = std::move(r);
  return resposta;
}

}  // namespace common
