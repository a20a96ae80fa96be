// The command lines of the games, read the GNU way: what is an option, what is a fault, and
// what each game answers on the terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LinhaDeComando.h"
#include "crossword/core/LinhaDeComando.h"
#include "crossword/core/Textos.h"
#include "wordsearch/core/LinhaDeComando.h"
#include "wordsearch/core/Textos.h"

using common::RespostaLinha;
using Acao = RespostaLinha::Acao;
using Palavras = std::vector<std::string>;

namespace {

// Renders a reading as one string: the options in order, each as a bare name or "name=value", then
// every argument in brackets. For example, options help and pdf with "x.pdf" plus argument "jogo"
// give "help pdf=x.pdf [jogo]". Arguments always come after the options, whatever their place on
// the command line.
std::string lidas(const common::LeituraLinha& l) {
  std::string r;
  for (const auto& [nome, valor] : l.opcoes) r += (r.empty() ? "" : " ") + nome + (valor.empty() ? "" : "=" + valor);
  for (const auto& a : l.argumentos) r += (r.empty() ? "[" : " [") + a + "]";
  return r;
}

}  // namespace

// The reader with a table such as the games will grow: options with a value among them.
TEST(LinhaDeComando, OptionsValuesWordsAndFaults) {
  // Each entry gives the long name, the short letter (0 for none) and whether a value is taken.
  // Two names begin with "p", which is what makes "--p" ambiguous below.
  const common::OpcaoLinha tabela[] = {
      {"help", 'h', false}, {"version", 0, false}, {"pdf", 'p', true}, {"pausa", 0, false}};
  // An empty erro means the reading found no fault.
  struct Caso {
    Palavras args;
    std::string lidas, erro;
  };
  // The cases show that reading stops at the first fault. After "-h --bogus --help" only the first
  // "help" is kept. "-reverse=1" is read as a cluster of short letters, so it fails on 'r'. After
  // "--", even Qt's own options are plain arguments.
  const Caso casos[] = {
      {{}, "", ""},
      {{"--help"}, "help", ""},
      {{"-h"}, "help", ""},
      {{"--vers"}, "version", ""},  // an unambiguous beginning, as getopt takes it
      {{"--pdf=a.pdf", "--pdf", "b.pdf", "-pc.pdf", "-p", "d.pdf"}, "pdf=a.pdf pdf=b.pdf pdf=c.pdf pdf=d.pdf", ""},
      {{"-hp", "x.pdf"}, "help pdf=x.pdf", ""},
      {{"jogo.qzc", "-", "--", "--help"}, "[jogo.qzc] [-] [--help]", ""},
      {{"-h", "--bogus", "--help"}, "help", "opção não reconhecida '--bogus'"},
      {{"-x"}, "", "opção inválida -- 'x'"},
      {{"--help=sim"}, "", "a opção '--help' não permite argumento"},
      {{"--pdf"}, "", "a opção '--pdf' requer um argumento"},
      {{"-p"}, "", "a opção requer um argumento -- 'p'"},
      {{"--p"}, "", "a opção '--p' é ambígua; possibilidades: '--pdf' '--pausa'"},
      {{"--=x"}, "", "opção não reconhecida '--'"},
      // Qt's own options are Qt's: passed over with their values, whichever way written.
      {{"-platform", "xcb", "--style=fusion", "-session", "1a2b", "-reverse", "-h"}, "help", ""},
      {{"-display", ":1", "--pdf", "x.pdf", "jogo"}, "pdf=x.pdf [jogo]", ""},
      {{"-reverse=1"}, "", "opção inválida -- 'r'"},
      {{"--", "-platform", "xcb"}, "[-platform] [xcb]", ""},
  };
  for (const Caso& c : casos) {
    const auto l = common::lerLinha(c.args, tabela);
    // The first word labels a failing case, so several cases with the same first word can only be
    // told apart by their expected values.
    const std::string nome = c.args.empty() ? "(nada)" : c.args[0];
    EXPECT_EQ(lidas(l), c.lidas) << nome;
    EXPECT_EQ(l.erro, c.erro) << nome;
  }
}

// Both games answer --help, --version and faults the same way, each with its own texts.
TEST(LinhaDeComando, WhatEachGameAnswersOnTheTerminal) {
  // The name doubles as the program name in every expected text, and each game brings its own
  // usage and about strings.
  struct Jogo {
    const char* nome;
    RespostaLinha (*interpretar)(std::span<const std::string>);
    const char* uso;
    const char* sobre;
  };
  const Jogo jogos[] = {{"rovavevu", rovavevu::interpretarLinha, rovavevu::textos::kUsoLinha,
                         rovavevu::textos::kSobreVersao},
                        {"tramalex", cacapalavras::interpretarLinha, cacapalavras::textos::kUsoLinha,
                         cacapalavras::textos::kSobreVersao}};
  for (const Jogo& j : jogos) {
    SCOPED_TRACE(j.nome);
    const std::string p = j.nome;
    // Appended to every error text, after the one-line fault message.
    const std::string dica = "\nExperimente \"" + p + " --help\" para mais informações.\n";
    struct Caso {
      Palavras args;
      Acao acao;
      std::string texto;
    };
    // "--help" wins over an unknown option or a stray argument only when it is read before the
    // fault. In "--bogus --help" the fault comes first, so the answer is Erro. A lone file
    // argument is unexpected for both games.
    const Caso casos[] = {
        {{}, Acao::Iniciar, ""},
        {{"--help"}, Acao::Ajuda, j.uso},
        {{"-h"}, Acao::Ajuda, j.uso},
        {{"--help", "--bogus"}, Acao::Ajuda, j.uso},
        {{"arquivo.qzc", "--help"}, Acao::Ajuda, j.uso},
        {{"--version"}, Acao::Versao, p + " " + std::string(common::versaoDosPacotes()) + "\n" + j.sobre + "\n"},
        {{"--bogus", "--help"}, Acao::Erro, p + ": opção não reconhecida '--bogus'" + dica},
        {{"-v"}, Acao::Erro, p + ": opção inválida -- 'v'" + dica},
        {{"arquivo.qzc"}, Acao::Erro, p + ": argumento inesperado 'arquivo.qzc'" + dica},
    };
    for (const Caso& c : casos) {
      const RespostaLinha r = j.interpretar(c.args);
      const std::string nome = c.args.empty() ? "(nada)" : c.args[0];
      EXPECT_EQ(r.acao, c.acao) << nome;
      EXPECT_EQ(r.texto, c.texto) << nome;
      // The exit code is 2 for an error and 0 for start, help or version.
      EXPECT_EQ(r.codigo(), c.acao == Acao::Erro ? 2 : 0) << nome;
    }
    EXPECT_TRUE(std::string(j.uso).starts_with("Uso: " + p + " [OPÇÃO]\n"));
  }
  // The package version must contain a dot, and it is placed between the program name and the
  // about text.
  EXPECT_TRUE(std::string(common::versaoDosPacotes()).find('.') != std::string::npos);
}

// The worksheet options of both games: what each asks for, and every fault of their values.
TEST(LinhaDeComando, WorksheetOptions) {
  using Interpretar = RespostaLinha (*)(std::span<const std::string>);
  const Interpretar rovavevu = rovavevu::interpretarLinha, tramalex = cacapalavras::interpretarLinha;

  // "--quant=30" is taken as an unambiguous beginning of "--quantidade". "--lista" may repeat, and
  // its values accumulate in order. The largest 64-bit value is accepted as a seed.
  const auto r = tramalex(Palavras{"--pdf", "a.pdf", "--quant=30", "--lista", "Aves", "--lista=Frutas", "--tamanho",
                                    "expandido", "--nivel", "dificil", "--semente", "18446744073709551615", "--gabarito"});
  ASSERT_EQ(r.acao, Acao::Folhas) << r.texto;
  EXPECT_EQ(r.folhas.output, "a.pdf");
  EXPECT_EQ(r.folhas.count, 30);
  EXPECT_EQ(r.folhas.lists, (Palavras{"Aves", "Frutas"}));
  EXPECT_TRUE(r.folhas.expanded);
  EXPECT_EQ(r.folhas.level, 3);
  EXPECT_EQ(r.folhas.seed, 18446744073709551615ull);
  EXPECT_TRUE(r.folhas.withKeys);

  // Defaults when only --pdf is given: one sheet, level 2, no seed and no answer key.
  const auto padrao = rovavevu(Palavras{"--pdf=b.pdf"});
  ASSERT_EQ(padrao.acao, Acao::Folhas);
  EXPECT_EQ(padrao.folhas.count, 1);
  EXPECT_EQ(padrao.folhas.level, 2);
  EXPECT_FALSE(padrao.folhas.seed);
  EXPECT_FALSE(padrao.folhas.withKeys);
  // The accented "fácil" is accepted as well as the plain spelling the error text lists. Easy,
  // medium and hard map to levels 1, 2 and 3.
  EXPECT_EQ(rovavevu(Palavras{"--pdf", "c.pdf", "--nivel", "fácil"}).folhas.level, 1);
  // --help still answers first.
  EXPECT_EQ(rovavevu(Palavras{"--pdf", "c.pdf", "--help"}).acao, Acao::Ajuda);

  struct Caso {
    Interpretar interpretar;
    Palavras args;
    std::string erro;
  };
  // Counts outside 1..100 are rejected, and so is a number with trailing characters. A seed of -1
  // is rejected, and so is 2^64, one past the largest seed accepted above. "--pdf" may not repeat,
  // unlike "--lista". Only tramalex knows "--tamanho".
  const Caso casos[] = {
      {tramalex, {"--gabarito"}, "tramalex: as folhas pedem a opção '--pdf ARQUIVO'"},
      {tramalex, {"--pdf", "a.pdf", "--quantidade", "0"}, "tramalex: quantidade inválida '0' (de 1 a 100)"},
      {tramalex, {"--pdf", "a.pdf", "--quantidade", "101"}, "tramalex: quantidade inválida '101' (de 1 a 100)"},
      {tramalex, {"--pdf", "a.pdf", "--quantidade", "3x"}, "tramalex: quantidade inválida '3x' (de 1 a 100)"},
      {rovavevu, {"--pdf", "a.pdf", "--nivel", "medíocre"}, "rovavevu: nível inválido 'medíocre' (facil, medio ou dificil)"},
      {rovavevu, {"--pdf", "a.pdf", "--semente", "-1"}, "rovavevu: semente inválida '-1' (um número inteiro de 0 em diante)"},
      {rovavevu, {"--pdf", "a.pdf", "--semente", "18446744073709551616"},
       "rovavevu: semente inválida '18446744073709551616' (um número inteiro de 0 em diante)"},
      {tramalex, {"--pdf", "a.pdf", "--tamanho", "grande"}, "tramalex: tamanho inválido 'grande' (normal ou expandido)"},
      {tramalex, {"--pdf", "a.pdf", "--pdf", "b.pdf"}, "tramalex: a opção '--pdf' foi dada mais de uma vez"},
      {tramalex, {"--pdf="}, "tramalex: falta o nome do arquivo da opção '--pdf'"},
      {tramalex, {"--pdf", "a.pdf", "--lista="}, "tramalex: falta o nome da lista da opção '--lista'"},
      {tramalex, {"--pdf", "a.pdf", "--gabarito=sim"}, "tramalex: a opção '--gabarito' não permite argumento"},
      {rovavevu, {"--pdf", "a.pdf", "--tamanho", "normal"}, "rovavevu: opção não reconhecida '--tamanho'"},
      {rovavevu, {"--pdf", "a.pdf", "sobra"}, "rovavevu: argumento inesperado 'sobra'"},
  };
  for (const Caso& c : casos) {
    const RespostaLinha e = c.interpretar(c.args);
    EXPECT_EQ(e.acao, Acao::Erro) << c.erro;
    // Only the first line is compared, because the rest of the text is the help hint.
    EXPECT_EQ(e.texto.substr(0, e.texto.find('\n')), c.erro);
    EXPECT_EQ(e.codigo(), 2);
  }
}
