#include "common/WorksheetArgs.h"

#include <charconv>
#include <set>

namespace common {

namespace {

struct Opcao {
  const char* nome;
  bool valor;          // takes a value
  bool soCacaPalavras;  // word search only
};
constexpr Opcao kOpcoes[] = {{"--pdf", true, false},     {"--quantidade", true, false}, {"--nivel", true, false},
                             {"--semente", true, false}, {"--gabarito", false, false}, {"--lista", true, true},
                             {"--tamanho", true, true}};

// The option an argument names (before any "="), or nullptr.
const Opcao* opcao(const std::string& arg, bool wordSearch) {
  const std::string nome = arg.substr(0, arg.find('='));
  for (const auto& o : kOpcoes)
    if (nome == o.nome && (wordSearch || !o.soCacaPalavras)) return &o;
  return nullptr;
}

std::optional<std::uint64_t> numero(const std::string& s) {
  std::uint64_t n = 0;
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (s.empty() || erro != std::errc() || fim != s.data() + s.size()) return std::nullopt;
  return n;
}

std::optional<int> nivel(const std::string& s) {
  if (s == "facil" || s == "fácil") return 1;
  if (s == "medio" || s == "médio") return 2;
  if (s == "dificil" || s == "difícil") return 3;
  return std::nullopt;
}

}  // namespace

bool wantsWorksheets(const std::vector<std::string>& args, bool wordSearch) {
  for (const auto& a : args)
    if (opcao(a, wordSearch)) return true;
  return false;
}

WorksheetArgsResult parseWorksheetArgs(const std::vector<std::string>& args, bool wordSearch) {
  WorksheetArgs r;
  std::set<std::string> vistas;
  auto erro = [](std::string texto) { return WorksheetArgsResult{std::nullopt, std::move(texto)}; };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const Opcao* o = opcao(a, wordSearch);
    if (!o) {
      if (a.rfind("-", 0) == 0 && a != "-") return erro("opção desconhecida: " + a);
      return erro("argumento inesperado: " + a);
    }
    const std::string nome = o->nome;
    if (nome != "--lista" && !vistas.insert(nome).second) return erro("opção repetida: " + nome);
    std::string valor;
    const auto igual = a.find('=');
    if (!o->valor) {
      if (igual != std::string::npos) return erro("a opção " + nome + " não aceita valor");
      r.withKeys = true;
      continue;
    }
    if (igual != std::string::npos) {
      valor = a.substr(igual + 1);
    } else {
      if (i + 1 >= args.size()) return erro("falta o valor da opção " + nome);
      valor = args[++i];
    }
    if (nome == "--pdf") {
      if (valor.empty()) return erro("falta o nome do arquivo da opção --pdf");
      r.output = valor;
    } else if (nome == "--quantidade") {
      const auto n = numero(valor);
      if (!n || *n < 1 || *n > 100) return erro("quantidade inválida: '" + valor + "' (use um número de 1 a 100)");
      r.count = static_cast<int>(*n);
    } else if (nome == "--nivel") {
      const auto n = nivel(valor);
      if (!n) return erro("nível inválido: '" + valor + "' (use facil, medio ou dificil)");
      r.level = *n;
    } else if (nome == "--semente") {
      const auto n = numero(valor);
      if (!n) return erro("semente inválida: '" + valor + "' (use um número inteiro não negativo)");
      r.seed = *n;
    } else if (nome == "--lista") {
      if (valor.empty()) return erro("falta o nome da lista da opção --lista");
      r.lists.push_back(valor);
    } else if (nome == "--tamanho") {
      if (valor != "normal" && valor != "expandido")
        return erro("tamanho inválido: '" + valor + "' (use normal ou expandido)");
      r.expanded = valor == "expandido";
    }
  }
  if (r.output.empty()) return erro("falta a opção --pdf ARQUIVO");
  return {r, {}};
}

std::string worksheetUsage(bool wordSearch) {
  std::string s =
      "Folhas de exercício em PDF, sem abrir a janela:\n"
      "  --pdf ARQUIVO          grava as folhas no arquivo PDF indicado\n"
      "  --quantidade N         quantas folhas diferentes, de 1 a 100 (padrão: 1)\n";
  if (wordSearch)
    s +=
        "  --lista NOME           usa a lista de palavras NOME (repita para usar várias;\n"
        "                         padrão: todas as listas)\n"
        "  --tamanho normal|expandido\n"
        "                         grade de 18 x 20 ou de 22 x 25 letras (padrão: normal)\n"
        "  --nivel facil|medio|dificil\n"
        "                         direções das palavras (padrão: medio)\n";
  else
    s +=
        "  --nivel facil|medio|dificil\n"
        "                         nível das dicas impressas (padrão: medio)\n";
  s +=
      "  --semente N            a mesma semente dá as mesmas folhas (padrão: sorteada)\n"
      "  --gabarito             acrescenta os gabaritos, numerados, depois das folhas\n";
  return s;
}

}  // namespace common
