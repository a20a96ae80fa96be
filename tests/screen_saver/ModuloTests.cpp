/*
 * These tests cover the screen saver's core without a display. They check how the twelve-byte
 * settings file is found, created, read, corrected in memory and rewritten in place, and how the
 * command line, the daemon's `XSCREENSAVER_WINDOW` value and an optional yes/no question decide
 * the run mode and target window. They also check that command-line options override the file's
 * values, plus the timer interval and the folder lookup. `TempDir` isolates every file test, and
 * `FakeDialogs` records the questions asked and answers them from a queued list, so tests that
 * queue no answers also assert that no question was asked.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "common/Files.h"
#include "screen_saver/core/SSzurpaModulo.h"
#include "support/Fakes.h"

using namespace brelmo;
using testing_support::FakeDialogs;
using testing_support::TempDir;

namespace {

// Each int is narrowed to one char, so values such as 0xFF can be written as unsigned bytes and
// the string can hold embedded zero bytes.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

// The temporary stream is flushed and closed at the end of this statement, so the file is complete
// on disk before the next line reads it.
void escrever(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

// This is the exact content written for a default `Configuracao`, as
// `SemArquivoCriaOsDozeBytesPadrao` asserts, and it is reused wherever a default file is needed.
const std::string kPadrao = bytes({0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x62, 0x00, 0x00, 0x00, 0x00, 0x01});

}  // namespace

// A lowercase file that already exists is preferred. Without one, the path falls back to the
// capitalised name, even though that file does not exist yet.
TEST(ArquivoConfiguracao, CaminhoLevaONomeDoPrograma) {
  TempDir d;
  EXPECT_EQ(caminhoConfiguracao(d.path()), std::filesystem::path(d.file("Brelmo.QZx")));
  std::ofstream(d.file("brelmo.qzx")) << "x";
  EXPECT_EQ(caminhoConfiguracao(d.path()), std::filesystem::path(d.file("brelmo.qzx")));
}

// A missing file is not an error. The settings are reset to their defaults (the earlier Velocidade
// 5 is dropped), and the file is created with those twelve bytes.
TEST(ArquivoConfiguracao, SemArquivoCriaOsDozeBytesPadrao) {
  TempDir d;
  Configuracao c;
  c.Velocidade = 5;
  EXPECT_EQ(LerArquivoConfiguracao(d.file("Brelmo.QZx"), c), Leitura::Lida);
  EXPECT_EQ(c, Configuracao{});
  EXPECT_EQ(common::readFile(d.file("Brelmo.QZx")), kPadrao);
}

// This shows the field layout: LimparAoIniciar in 2 bytes (kTrue as FF FF), CorForma in 4
// little-endian bytes, Velocidade in 2 bytes (99 = 0x63), Forma in 1 byte, MultiplasFormas in 2
// bytes and Quantidade in 1 byte (50 = 0x32).
TEST(ArquivoConfiguracao, LayoutDeCadaCampo) {
  Configuracao c;
  c.LimparAoIniciar = common::kTrue;
  c.CorForma = 0x00123456;
  c.Velocidade = 99;
  c.Forma = 6;
  c.MultiplasFormas = common::kTrue;
  c.Quantidade = 50;
  const std::string b = codificar(c);
  EXPECT_EQ(b, bytes({0xFF, 0xFF, 0x56, 0x34, 0x12, 0x00, 0x63, 0x00, 0x06, 0xFF, 0xFF, 0x32}));
  EXPECT_EQ(decodificar(b), c);
}

// Saving overwrites only the first 12 bytes: a 20-byte file stays 20 bytes long and keeps its
// 8-byte tail.
TEST(ArquivoConfiguracao, GravaEmCimaSemTruncarUmArquivoMaior) {
  TempDir d;
  const std::string cauda = "ABCDEFGH";
  escrever(d.file("B.QZx"), kPadrao + cauda);
  Configuracao c;
  ASSERT_EQ(LerArquivoConfiguracao(d.file("B.QZx"), c), Leitura::Lida);
  EXPECT_EQ(c, Configuracao{});  // only the first 12 bytes count
  c.Velocidade = 1;
  c.Quantidade = 50;
  ASSERT_TRUE(SalvarArquivoConfiguracao(d.file("B.QZx"), c));
  const auto lido = common::readFile(d.file("B.QZx"));
  ASSERT_TRUE(lido);
  ASSERT_EQ(lido->size(), 20u);
  EXPECT_EQ(lido->substr(0, 12), codificar(c));
  EXPECT_EQ(lido->substr(12), cauda);
}

// `caso` labels a failing case in the test output, and `esperado` is the configuration the read
// must produce.
struct Correcao {
  const char* caso;
  std::string arquivo;
  Configuracao esperado;
};

TEST(ArquivoConfiguracao, CorrecoesNaLeituraNaoMudamOArquivo) {
  // The lambda builds a default `Configuracao` with only the fields that `f` sets changed, so each
  // expected value states just its difference from the defaults.
  const auto com = [](auto f) {
    Configuracao c;
    f(c);
    return c;
  };
  // The rules these cases show: Velocidade must be 1 to 99 and Quantidade 1 to 50, otherwise each
  // falls back to its default; Forma 7 becomes 0; CorForma keeps only its low 24 bits, so
  // 0x44332211 reads as 0x332211. Booleans keep any raw value. For the short file, FF FF gives
  // LimparAoIniciar −1 and the colour bytes 00 00 FF 00 give 0xFF0000.
  const std::vector<Correcao> casos = {
      {"velocidade 0", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 1}), Configuracao{}},
      {"velocidade 100", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 100, 0, 0, 0, 0, 1}), Configuracao{}},
      {"velocidade negativa", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1}), Configuracao{}},
      {"velocidade 1 fica", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 1}), com([](auto& c) { c.Velocidade = 1; })},
      {"quantidade 0", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 98, 0, 0, 0, 0, 0}), Configuracao{}},
      {"quantidade 51", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 98, 0, 0, 0, 0, 51}), Configuracao{}},
      {"quantidade 50 fica", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 98, 0, 0, 0, 0, 50}), com([](auto& c) { c.Quantidade = 50; })},
      {"forma 7 vira 0", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 98, 0, 7, 0, 0, 1}), Configuracao{}},
      {"forma 6 fica", bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 98, 0, 6, 0, 0, 1}), com([](auto& c) { c.Forma = 6; })},
      {"cor acima de 24 bits", bytes({0, 0, 0x11, 0x22, 0x33, 0x44, 98, 0, 0, 0, 0, 1}), com([](auto& c) { c.CorForma = 0x332211; })},
      {"cor negativa", bytes({0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 98, 0, 0, 0, 0, 1}), com([](auto& c) { c.CorForma = 0xFFFFFE; })},
      {"booleano qualquer", bytes({5, 0, 0xFF, 0xFF, 0xFF, 0xFF, 98, 0, 0, 1, 0, 1}),
       com([](auto& c) { c.LimparAoIniciar = 5; c.MultiplasFormas = 1; })},
      // A short file reads zeros past its end; the checks then apply.
      {"arquivo curto", bytes({0xFF, 0xFF, 0x00, 0x00, 0xFF}), com([](auto& c) { c.LimparAoIniciar = -1; c.CorForma = 0xFF0000; })},
      {"arquivo vazio", "", com([](auto& c) { c.CorForma = 0; })},
  };
  // Every case writes its own file in a fresh `TempDir`. The last check proves that corrections
  // happen only in memory: the file on disk is left untouched.
  for (const auto& k : casos) {
    TempDir d;
    escrever(d.file("B.QZx"), k.arquivo);
    Configuracao c;
    EXPECT_EQ(LerArquivoConfiguracao(d.file("B.QZx"), c), Leitura::Lida) << k.caso;
    EXPECT_EQ(c, k.esperado) << k.caso;
    EXPECT_EQ(common::readFile(d.file("B.QZx")), k.arquivo) << k.caso;
  }
}

// Even on a grave failure the output is reset to its defaults, so the caller never keeps stale
// values such as Velocidade 3.
TEST(ArquivoConfiguracao, FalhaSemSaidaTerminaComErroGrave) {
  TempDir d;
  // A folder where the file should be can be neither read nor rewritten.
  std::filesystem::create_directory(d.file("B.QZx"));
  Configuracao c;
  c.Velocidade = 3;
  EXPECT_EQ(LerArquivoConfiguracao(d.file("B.QZx"), c), Leitura::FalhaGrave);
  EXPECT_EQ(c, Configuracao{});
  // A missing parent folder is also grave, because the default file cannot be created there.
  EXPECT_EQ(LerArquivoConfiguracao(d.file("nao/existe/B.QZx"), c), Leitura::FalhaGrave);
  EXPECT_FALSE(SalvarArquivoConfiguracao(d.file("nao/existe/B.QZx"), c));
}

TEST(ArquivoConfiguracao, SoArquivosComunsSaoLidosOuGravados) {
  // A FIFO in place of the file would hold open() until some writer came: the saver must
  // fail at once instead of hanging with no window, and leave the FIFO alone.
  TempDir d;
  // Mode 0644 makes the FIFO itself readable and writable, so the failures below come from the
  // file type check, not from permissions.
  ASSERT_EQ(::mkfifo(d.file("B.QZx").c_str(), 0644), 0);
  Configuracao c;
  EXPECT_EQ(LerArquivoConfiguracao(d.file("B.QZx"), c), Leitura::FalhaGrave);
  EXPECT_FALSE(SalvarArquivoConfiguracao(d.file("B.QZx"), c));
  EXPECT_TRUE(std::filesystem::is_fifo(d.file("B.QZx")));

  // A read-only settings file is read, and left as it is (root could write it).
  escrever(d.file("R.QZx"), kPadrao);
  ::chmod(d.file("R.QZx").c_str(), 0444);
  c.Velocidade = 5;
  // The save fails without changing the bytes, and a later read still returns the defaults from
  // the file, not the Velocidade 5 held in memory.
  EXPECT_FALSE(SalvarArquivoConfiguracao(d.file("R.QZx"), c));
  EXPECT_EQ(common::readFile(d.file("R.QZx")), kPadrao);
  EXPECT_EQ(LerArquivoConfiguracao(d.file("R.QZx"), c), Leitura::Lida);
  EXPECT_EQ(c, Configuracao{});
}

TEST(ObterJanelaPai, NumeroNoFimDaLinha) {
  const std::vector<std::pair<std::string, std::int32_t>> casos = {
      {"/p 1234", 1234}, {"/p:1234", 1234}, {"/p", 0},       {"  /p 99  ", 99},  {"/p1234abc", 0},
      {"/p 12 34", 34},  {"/p -7", -7},     {"/p 2.5", 2},   {"/p 3.5", 4},      {"/p 1e3", 1000},
      {"", 0},           {"/p 99999999999", 0}, {"/p 2147483647", 2147483647}, {"/p.", 0},
  };
  // A failing case is labelled with its input line.
  for (const auto& [linha, esperado] : casos) EXPECT_EQ(ObterJanelaPai(linha), esperado) << linha;
}

// The switches "/s", "/c" and "/p" are case-insensitive and ignore padding and any text after
// their first two characters. Window ids are read as hexadecimal with 0x and as decimal otherwise,
// so "0123" is 123. A negative preview handle gives window 0. An unparsable id keeps JanelaHospede
// with window 0. "--root" must match whole.
TEST(LinhaDeComando, SoOsDoisPrimeirosCaracteresDecidem) {
  struct Caso {
    std::string linha;
    Modo modo;
    std::uint32_t janela;
  };
  const std::vector<Caso> casos = {
      {"/S", Modo::Salvar, 0},
      {"   /s  ", Modo::Salvar, 0},
      {"/saver qualquer coisa", Modo::Salvar, 0},
      {"/c:1234", Modo::Configurar, 0},
      {"/C", Modo::Configurar, 0},
      {"/p 1234", Modo::Preview, 1234},
      {"/P:1234", Modo::Preview, 1234},
      {"/p", Modo::Preview, 0},
      {"/p -5", Modo::Preview, 0},
      {"/a", Modo::Nenhum, 0},
      {"s", Modo::Nenhum, 0},
      {"--window-id 0x1a00007", Modo::JanelaHospede, 0x1a00007},
      {"--window-id 4242", Modo::JanelaHospede, 4242},
      {"-window-id 17", Modo::JanelaHospede, 17},
      {"--window-id 0123", Modo::JanelaHospede, 123},
      {"--window-id lixo", Modo::JanelaHospede, 0},
      {"--window-id", Modo::JanelaHospede, 0},
      {"--root", Modo::Raiz, 0},
      {"--rooted", Modo::Nenhum, 0},
  };
  FakeDialogs dialogs;
  for (const auto& k : casos) {
    const Comando c = decidirModo(k.linha, "/opt/brelmo", "/usr/libexec/xscreensaver", dialogs);
    EXPECT_EQ(c.modo, k.modo) << k.linha;
    EXPECT_EQ(c.janela, k.janela) << k.linha;
  }
  EXPECT_TRUE(dialogs.messages.empty());
  // With "--root", the fifth argument, the daemon's window value, becomes the target window, in
  // hexadecimal or decimal.
  EXPECT_EQ(decidirModo("--root", "/a", "/b", dialogs, "0x1a00007").janela, 0x1a00007u);
  EXPECT_EQ(decidirModo("--root", "/a", "/b", dialogs, "12").janela, 12u);
}

TEST(LinhaDeComando, DoHospedeDesenhaNaJanelaCertaESemPergunta) {
  struct Caso {
    std::string linha, xsw;
    bool hospede;
    Modo modo;
    std::uint32_t janela;
  };
  const std::vector<Caso> casos = {
      // The daemon's preview adds --window-id to the configured "--root": the window wins.
      {"--root --window-id 0x1234", "", true, Modo::JanelaHospede, 0x1234},
      {"--window-id 0x1234 --root", "0x99", true, Modo::JanelaHospede, 0x1234},
      {"--window-id=77", "", true, Modo::JanelaHospede, 77},
      {"--velocidade 5 --root", "0x2a", true, Modo::Raiz, 0x2a},
      {"-root", "", true, Modo::Raiz, 0},
      // Started by the daemon without arguments: its window, never the question.
      {"", "0x1a00007", true, Modo::Raiz, 0x1a00007},
      {"--quantidade 3", "", true, Modo::Nenhum, 0},
      {"/s", "0x1a00007", false, Modo::Salvar, 0},
      {"", "", false, Modo::Nenhum, 0},
  };
  FakeDialogs dialogs;
  dialogs.answers = {common::Answer::No};
  for (const auto& k : casos) {
    EXPECT_EQ(linhaDeHospede(k.linha, k.xsw), k.hospede) << k.linha;
    if (!k.hospede && k.linha.empty()) continue;
    const Comando c = decidirModo(k.linha, "/opt/b", "/usr/libexec/xscreensaver", dialogs, k.xsw);
    EXPECT_EQ(c.modo, k.modo) << k.linha;
    EXPECT_EQ(c.janela, k.janela) << k.linha;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(LinhaDeComando, OpcoesDoHospedeSubstituemOArquivo) {
  FakeDialogs dialogs;
  // The options may mix "--name value" and "--name=value" forms.
  Comando c = decidirModo("--root --velocidade 40 --quantidade=50 --forma 6 --multiplas-formas --cor #FF8000 --limpar",
                          "/a", "/b", dialogs);
  EXPECT_TRUE(c.erros.empty());
  Configuracao cfg;
  cfg.Velocidade = 3;
  aplicar(c.opcoes, cfg);
  Configuracao esperado;
  esperado.Velocidade = 40;
  esperado.Quantidade = 50;
  esperado.Forma = 6;
  esperado.MultiplasFormas = common::kTrue;
  // "#FF8000" is stored with red and blue swapped.
  esperado.CorForma = 0x0080FF;  // 0x00BBGGRR
  esperado.LimparAoIniciar = common::kTrue;
  EXPECT_EQ(cfg, esperado);

  // Options not given leave the file's values; the last one given wins.
  c = interpretarLinha("--root --cor 0x00ff00 --multiplas-cores --nao-limpar --multiplas-formas --forma 2");
  cfg = esperado;
  aplicar(c.opcoes, cfg);
  EXPECT_EQ(cfg.CorForma, -1);
  EXPECT_EQ(cfg.Forma, 2);
  EXPECT_EQ(cfg.MultiplasFormas, common::kFalse);
  EXPECT_EQ(cfg.LimparAoIniciar, common::kFalse);
  EXPECT_EQ(cfg.Velocidade, 40);

  // Out of range, malformed, missing or unknown: each one reported, for an end with the usage hint.
  c = interpretarLinha("--root --velocidade 0 --velocidade 100 --quantidade 51 --forma 7 --forma -1 --cor 12345 "
                       "--cor #gg0000 --fps --quantidade");
  // Rejected values set nothing, yet parsing still finds the mode. Every error is collected in
  // order instead of stopping at the first one.
  EXPECT_EQ(c.opcoes, Opcoes{});
  EXPECT_EQ(c.modo, Modo::Raiz);
  EXPECT_EQ(c.erros, (std::vector<std::string>{
                         "valor inválido para --velocidade: \"0\"", "valor inválido para --velocidade: \"100\"",
                         "valor inválido para --quantidade: \"51\"", "valor inválido para --forma: \"7\"",
                         "valor inválido para --forma: \"-1\"", "valor inválido para --cor: \"12345\"",
                         "valor inválido para --cor: \"#gg0000\"", "opção desconhecida: --fps",
                         "falta o valor de --quantidade"}));
}

TEST(LinhaDeComando, AjudaVersaoEJanelasSoDecimaisOuHexadecimais) {
  EXPECT_TRUE(interpretarLinha("--help").ajuda);
  EXPECT_TRUE(interpretarLinha("--root --version").versao);
  // An unknown option does not cancel "--help".
  EXPECT_TRUE(interpretarLinha("--help --lixo").ajuda);
  EXPECT_TRUE(interpretarLinha("/s").erros.empty());

  struct Caso {
    const char* texto;
    std::optional<std::uint32_t> janela;
  };
  // Window ids must be positive and fit in 32 bits. Surrounding spaces are allowed, but signs, an
  // "0o" prefix, a bare "0x" and trailing junk are not.
  for (const Caso& k : std::vector<Caso>{{"0123", 123},
                                         {"0x1a00007", 0x1a00007},
                                         {"0X1A", 0x1a},
                                         {" 42 ", 42},
                                         {"4294967295", 4294967295u},
                                         {"4294967296", std::nullopt},
                                         {"0x100000000", std::nullopt},
                                         {"0", std::nullopt},
                                         {"0x", std::nullopt},
                                         {"017x", std::nullopt},
                                         {"-5", std::nullopt},
                                         {"+5", std::nullopt},
                                         {"0o17", std::nullopt},
                                         {"lixo", std::nullopt},
                                         {"", std::nullopt}})
    EXPECT_EQ(lerJanela(k.texto), k.janela) << k.texto;

  // A bad --window-id and an unusable XSCREENSAVER_WINDOW get the same note.
  Comando c = interpretarLinha("--window-id abc");
  ASSERT_EQ(c.erros.size(), 1u);
  EXPECT_EQ(c.erros[0], notaJanelaInvalida("--window-id", "abc"));
  EXPECT_NE(c.erros[0].find("0x"), std::string::npos);
  // A bad environment value is kept apart in `janelaInvalida` rather than in `erros`, so the mode
  // is still chosen normally.
  c = interpretarLinha("--root", "garbage");
  EXPECT_EQ(c.modo, Modo::Raiz);
  EXPECT_TRUE(c.erros.empty());
  EXPECT_EQ(c.janelaInvalida, notaJanelaInvalida("XSCREENSAVER_WINDOW", "garbage"));
  EXPECT_EQ(interpretarLinha("", "0x").janelaInvalida, notaJanelaInvalida("XSCREENSAVER_WINDOW", "0x"));
  // --window-id wins, so the environment is not looked at.
  EXPECT_TRUE(interpretarLinha("--root --window-id 7", "garbage").janelaInvalida.empty());
  EXPECT_TRUE(interpretarLinha("--root").janelaInvalida.empty());
}

// When the program runs from the system folder, an empty line configures without asking.
TEST(LinhaDeComando, VaziaPerguntaOuConfiguraNaPastaDoSistema) {
  FakeDialogs dialogs;
  EXPECT_EQ(decidirModo("  ", "/usr/libexec/xscreensaver", "/usr/libexec/xscreensaver", dialogs).modo, Modo::Configurar);
  EXPECT_TRUE(dialogs.messages.empty());
  // Compared exactly, letter case included.
  dialogs.answers = {common::Answer::No, common::Answer::Yes};
  // The folders differ only in letter case, so the question is asked. The answer No gives Salvar,
  // and the next call takes the queued Yes and gives Configurar.
  EXPECT_EQ(decidirModo("", "/usr/libexec/XScreenSaver", "/usr/libexec/xscreensaver", dialogs).modo, Modo::Salvar);
  EXPECT_EQ(decidirModo("", "/opt/b", "", dialogs).modo, Modo::Configurar);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "Configurar o Protetor de Tela ?");
  EXPECT_EQ(dialogs.messages[0].title, "Protetor de Tela");
  EXPECT_EQ(dialogs.messages[0].icon, common::Icon::Question);
  EXPECT_EQ(dialogs.messages[0].buttons, common::Buttons::YesNo);
}

// Candidates are tried in order, and the result is an empty string when none of them exists.
TEST(LocalizarWindows, PrimeiraPastaQueExiste) {
  TempDir d;
  std::filesystem::create_directory(d.file("b"));
  EXPECT_EQ(LocalizarWindows({d.file("a"), d.file("b")}), d.file("b"));
  EXPECT_EQ(LocalizarWindows({d.file("a")}), "");
}

// The three points fit 10 × (99 − v) + 1 milliseconds, so 1 gives 981 and 99 gives 1.
TEST(Timer, IntervaloPelaVelocidade) {
  EXPECT_EQ(intervaloTimer(1), 981);
  EXPECT_EQ(intervaloTimer(98), 11);
  EXPECT_EQ(intervaloTimer(99), 1);
}
