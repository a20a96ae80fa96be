/*
 * Reads a program's argument words against its option table and turns the reading into an answer
 * the program acts on. lerLinha walks the words once: Qt's own options are passed over, long names
 * resolve by exact match or a unique prefix through longa, bundled short letters are split, and
 * reading stops at the first fault, left in erro with the options read so far kept. respostaComum
 * then ranks help and version, the fault and a stray word, and responder prints the text and gives
 * the exit code.
 */
#include "common/LinhaDeComando.h"

#include <cstdio>
#include <vector>

namespace common {

namespace {

std::string aspas(std::string_view s) { return "'" + std::string(s) + "'"; }

// The option a long name stands for: the exact name, or the one option it begins (getopt
// accepts --vers for --version). Null with the fault in `erro`.
const OpcaoLinha* longa(std::string_view nome, std::span<const OpcaoLinha> tabela, std::string& erro) {
  std::vector<const OpcaoLinha*> candidatas;
  for (const OpcaoLinha& o : tabela) {
    if (o.longa.empty()) continue;
    // An exact name returns at once, so "--lista" is not ambiguous even when "--listas" also
    // exists.
    if (o.longa == nome) return &o;
    if (o.longa.starts_with(nome)) candidatas.push_back(&o);
  }
  // An empty name (from "--=x") begins every long name, so it is refused as unknown even when the
  // table holds a single long option.
  if (candidatas.size() == 1 && !nome.empty()) return candidatas.front();
  if (candidatas.empty() || nome.empty()) {
    erro = "opção não reconhecida " + aspas("--" + std::string(nome));
  } else {
    erro = "a opção " + aspas("--" + std::string(nome)) + " é ambígua; possibilidades:";
    for (const OpcaoLinha* o : candidatas) erro += " " + aspas("--" + std::string(o->longa));
  }
  return nullptr;
}

// The options every Qt program takes, read by Qt itself when the application starts (with one
// dash or two, "-style=fusion" too): a session manager restarts a program with "-session",
// and a user may well ask for "-platform wayland". How many words each takes.
int palavrasDoQt(std::string_view a) {
  // Example: "-style=fusion" gives name "style" with '=', so 1 word; "--session ID" gives 2 words;
  // a valueless name such as "-reverse=x" is not Qt's and gives 0.
  if (a.size() < 2 || a[0] != '-') return 0;
  std::string_view nome = a.substr(a[1] == '-' ? 2 : 1);
  const bool comIgual = nome.find('=') != std::string_view::npos;
  nome = nome.substr(0, nome.find('='));
  static constexpr std::string_view comValor[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
      "qwindowicon", "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "style",
      "stylesheet", "visual", "ncols"};
  static constexpr std::string_view semValor[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};
  for (std::string_view q : comValor)
    if (nome == q) return comIgual ? 1 : 2;
  for (std::string_view q : semValor)
    if (nome == q && !comIgual) return 1;
  return 0;
}

}  // namespace

std::vector<std::string> argumentos(int argc, const char* const* argv) {
  std::vector<std::string> r;
  for (int i = 1; i < argc; ++i) r.emplace_back(argv[i]);
  return r;
}

LeituraLinha lerLinha(std::span<const std::string> args, std::span<const OpcaoLinha> tabela) {
  LeituraLinha r;
  bool soPalavras = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // After "--" nothing is taken for Qt's; when a Qt option that takes a value is the last word,
    // i moves past the end and the loop just ends.
    if (const int qt = soPalavras ? 0 : palavrasDoQt(a)) {
      i += static_cast<std::size_t>(qt - 1);  // Qt's, not ours: Qt reads it
      continue;
    }
    // A lone "-" and any word without a leading dash is kept as an argument.
    if (soPalavras || a.size() < 2 || a[0] != '-') {
      r.argumentos.push_back(a);
    } else if (a == "--") {
      soPalavras = true;
    } else if (a[1] == '-') {
      const std::size_t igual = a.find('=');
      // Example: "--nivel=3" has '=' at 7, so the name is the 5 characters "nivel" and the value
      // is "3".
      const std::string nome = a.substr(2, igual == std::string::npos ? std::string::npos : igual - 2);
      const OpcaoLinha* o = longa(nome, tabela, r.erro);
      if (!o) return r;
      // Messages name the full option even when it was given abbreviated.
      const std::string dito = "--" + std::string(o->longa);
      if (igual != std::string::npos) {
        if (!o->comValor) {
          r.erro = "a opção " + aspas(dito) + " não permite argumento";
          return r;
        }
        r.opcoes.emplace_back(o->longa, a.substr(igual + 1));
      } else if (o->comValor) {
        if (i + 1 == args.size()) {
          r.erro = "a opção " + aspas(dito) + " requer um argumento";
          return r;
        }
        r.opcoes.emplace_back(o->longa, args[++i]);
      } else {
        r.opcoes.emplace_back(o->longa, std::string());
      }
    } else {
      // -abc: each letter an option; the one that takes a value takes the rest, or the next word.
      for (std::size_t k = 1; k < a.size(); ++k) {
        const OpcaoLinha* o = nullptr;
        // The last table entry with that letter wins; a letter found in no entry is a fault.
        for (const OpcaoLinha& c : tabela)
          if (c.curta == a[k]) o = &c;
        if (!o) {
          r.erro = "opção inválida -- " + aspas(std::string(1, a[k]));
          return r;
        }
        if (!o->comValor) {
          r.opcoes.emplace_back(o->longa, std::string());
          continue;
        }
        // Example: "-qn5" with n taking a value reads q, then n with "5"; the break ends the word
        // because the rest was the value.
        if (k + 1 < a.size()) {
          r.opcoes.emplace_back(o->longa, a.substr(k + 1));
        } else if (i + 1 < args.size()) {
          r.opcoes.emplace_back(o->longa, args[++i]);
        } else {
          r.erro = "a opção requer um argumento -- " + aspas(std::string(1, a[k]));
          return r;
        }
        break;
      }
    }
  }
  return r;
}

RespostaLinha erroDeLinha(std::string_view programa, std::string_view erro) {
  using A = RespostaLinha::Acao;
  const std::string p(programa);
  return {A::Erro, p + ": " + std::string(erro) + "\nExperimente \"" + p + " --help\" para mais informações.\n"};
}

std::string_view versaoDosPacotes() { return QZ_VERSAO; }

RespostaLinha respostaComum(const LeituraLinha& leitura, std::string_view programa, std::string_view uso,
                            std::string_view sobre) {
  using A = RespostaLinha::Acao;
  // Help and version are looked for first, so they answer even when reading stopped at a fault
  // after them.
  for (const auto& [nome, valor] : leitura.opcoes) {
    if (nome == "help") return {A::Ajuda, std::string(uso)};
    if (nome == "version")
      return {A::Versao, std::string(programa) + " " + std::string(versaoDosPacotes()) + "\n" + std::string(sobre) + "\n"};
  }
  if (!leitura.erro.empty()) return erroDeLinha(programa, leitura.erro);
  // Only the first stray word is named in the message.
  if (!leitura.argumentos.empty()) return erroDeLinha(programa, "argumento inesperado " + aspas(leitura.argumentos[0]));
  return {};
}

int responder(const RespostaLinha& r) {
  if (!r.texto.empty()) {
    // Only an Erro goes to standard error; codigo makes it exit status 2, every other answer 0.
    std::FILE* saida = r.acao == RespostaLinha::Acao::Erro ? stderr : stdout;
    std::fputs(r.texto.c_str(), saida);
    std::fflush(saida);
  }
  return r.codigo();
}

}  // namespace common
