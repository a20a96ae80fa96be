// Background music: playlist, order, end notifications and failures with a scripted
// player; the MIDI writer and the shipped tunes; the FluidSynth player on the file driver.
#include <gtest/gtest.h>
#include <fluidsynth.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>

#include "JogoFixture.h"
#include "MusicaFalsa.h"
#include "common/Files.h"
#include "common_qt/QtMusic.h"
#include "crossword/core/Musicas.h"
#include "crossword/core/Textos.h"
#include "resources/tools/Midi.h"

using namespace rovavevu;
using namespace testing_support;
using namespace teste;

namespace {

void criar(const std::string& caminho, const std::string& conteudo = "MThd") { std::ofstream(caminho) << conteudo; }

std::string cfg(const std::string& pasta, const char* sorteio = "Sem Sorteio", const char* musica = "Com Musica") {
  return std::string("13172735\r\n12\r\nCom Som\r\n") + musica + "\r\n" + pasta + "\r\n" + sorteio + "\r\n";
}

struct ComMusica {
  TempDir dir;
  FakeClock clock{45000.5f, 0.0f};
  ScriptedRandom random{{}, 5};
  FakeDialogs dialogs;
  FakeSound sound;
  FakeEventPump eventos;
  MusicaFalsa musica;
  JanelaFalsa janela;
  Jogo jogo{{clock, random, dialogs, sound, eventos, &musica}, common::ProgramFolders::inOne(dir.path()), janela};

  explicit ComMusica(std::vector<std::string> arquivos = {"b.mid", "a.MID", "notas.txt"}) {
    for (const auto& a : arquivos) criar(dir.file(a));
  }
  void iniciar(const std::string& config) {
    criar(dir.file("Rovavevu.CFG"), config);
    jogo.iniciar(true);
  }
  Estado& e() { return jogo.estado; }
};

}  // namespace

TEST(Musica, StartUpPlaysTheProgramFolderInNameOrderAndWraps) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  EXPECT_TRUE(m.sound.played.empty()) << "no entry sound when music starts";
  EXPECT_TRUE(m.dialogs.messages.empty());
  EXPECT_EQ(m.jogo.musicas.TotalMusicas, 2);
  EXPECT_EQ(m.jogo.musicas.ListaMusicas, (std::vector<std::string>{"a.MID", "b.mid"}));
  EXPECT_EQ(m.musica.tocadas.front(), m.dir.file("a.MID"));
  // The player's own "aborted" report of a piece the program replaced changes nothing.
  m.musica.entregar();
  m.musica.terminar();
  EXPECT_EQ(m.musica.ultima(), "b.mid");
  m.musica.terminar();
  EXPECT_EQ(m.musica.ultima(), "a.MID");
  EXPECT_EQ(m.musica.tocadas.size(), 3u);
  EXPECT_EQ(m.e().ComMusica, kTrue);
}

TEST(Musica, WithMusicOffTheEntrySoundGreets) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path(), "Sem Sorteio", "Sem Musica"));
  EXPECT_EQ(m.sound.played, std::vector<std::string>{"OUTROS/ENTRADA"});
  EXPECT_TRUE(m.musica.tocadas.empty());
}

TEST(Musica, RandomOrderFollowsTheDrawAndRepeatsASingleFile) {
  ComMusica m({"a.mid", "b.mid", "c.mid"});
  // int(r * 3) + 1: 0.7 -> 3, 0.1 -> 1, 0.5 -> 2; 0.99999994 * 3 rounds to 3 in float.
  // The first number draws the click sound at start-up.
  for (float r : {0.5f, 0.7f, 0.1f, 0.5f, 0.99999994f}) m.random.push(r);
  m.iniciar(cfg(m.dir.path(), "Com Sorteio"));
  m.musica.terminar();
  m.musica.terminar();
  m.musica.terminar();
  std::vector<std::string> nomes;
  for (const auto& t : m.musica.tocadas) nomes.push_back(t.substr(t.size() - 5));
  EXPECT_EQ(nomes, (std::vector<std::string>{"c.mid", "a.mid", "b.mid", "c.mid"}));

  ComMusica um({"so.mid"});
  um.iniciar(cfg(um.dir.path(), "Com Sorteio"));
  um.musica.terminar();
  um.musica.terminar();
  EXPECT_EQ(um.musica.tocadas, std::vector<std::string>(3, um.dir.file("so.mid")));
}

TEST(Musica, AFolderWithoutMidiFilesTurnsMusicOffWithItsPath) {
  ComMusica m({"leia.txt", "x.midi"});
  m.iniciar(cfg(m.dir.path()));
  ASSERT_EQ(m.dialogs.messages.size(), 1u);
  EXPECT_EQ(m.dialogs.messages[0].text, "O diretório [ " + m.dir.path() + " ] não contém músicas !");
  EXPECT_EQ(m.dialogs.messages[0].title, "Músicas");
  EXPECT_EQ(m.dialogs.messages[0].icon, common::Icon::Information);
  EXPECT_EQ(m.e().ComMusica, kFalse);
  EXPECT_TRUE(m.musica.tocadas.empty());
  EXPECT_FALSE(m.musica.isPlaying());
}

TEST(Musica, AMissingFolderFallsBackToTheProgramFolderAndIsSavedSo) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path() + "/sumiu"));
  EXPECT_EQ(m.e().PastaMusicas, m.dir.path());
  EXPECT_EQ(m.musica.ultima(), "a.MID");
  m.jogo.SalvarArquivoConfiguracao();
  const auto linhas = common::splitLines(*common::readFile(m.dir.file("Rovavevu.CFG")));
  ASSERT_GE(linhas.size(), 6u);
  EXPECT_EQ(linhas[4], m.dir.path());
}

TEST(Musica, OnlyTheFirst512FilesEnterThePlaylist) {
  TempDir d;
  for (int i = 0; i < 600; ++i) criar(d.file("m" + std::to_string(1000 + i) + ".mid"));
  EXPECT_EQ(listarMusicas(d.path(), kMaxMusicas).size(), 512u);
  EXPECT_EQ(listarMusicas(d.path(), kMaxMusicas).back(), "m1511.mid");
  EXPECT_EQ(listarMusicas(d.path(), static_cast<std::size_t>(-1)).size(), 600u);
}

TEST(Musica, MidiNamesMatchTheExtensionInAnyCase) {
  const std::pair<const char*, bool> casos[] = {{"a.mid", true}, {"A.MID", true}, {"x.Mid", true}, {".mid", true},
                                                {"a.midi", false}, {"amid", false}, {"a.mid.txt", false}, {"mid", false}};
  for (const auto& [nome, esperado] : casos) EXPECT_EQ(ehMidi(nome), esperado) << nome;
}

TEST(Musica, APieceThatDoesNotStartTurnsMusicOffWithThePath) {
  for (bool abre : {false, true}) {
    ComMusica m;
    m.musica.falharOpen = !abre;
    m.musica.falharPlay = abre;
    m.iniciar(cfg(m.dir.path()));
    ASSERT_EQ(m.dialogs.messages.size(), 1u);
    EXPECT_EQ(m.dialogs.messages[0].text, "Ocorreu um erro inesperado !\r\r" + m.dir.file("a.MID"));
    EXPECT_EQ(m.dialogs.messages[0].title, "Música");
    EXPECT_EQ(m.dialogs.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(m.e().ComMusica, kFalse);
  }
}

// The player prepares its instruments in the background: a piece it accepted may fail a
// moment later, and the window hands that on.
TEST(Musica, APieceThatFailsAfterItWasAcceptedIsReportedLikeOneThatDoesNotStart) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  ASSERT_TRUE(m.musica.isPlaying());
  const int fechamentos = m.musica.fechamentos;
  m.jogo.musicaNaoTocou(m.dir.file("a.MID"));
  ASSERT_EQ(m.dialogs.messages.size(), 1u);
  EXPECT_EQ(m.dialogs.messages[0].text, "Ocorreu um erro inesperado !\r\r" + m.dir.file("a.MID"));
  EXPECT_EQ(m.dialogs.messages[0].title, "Música");
  EXPECT_EQ(m.dialogs.messages[0].icon, common::Icon::Warning);
  EXPECT_EQ(m.e().ComMusica, kFalse);
  EXPECT_GT(m.musica.fechamentos, fechamentos);
  // Music already off (or the program closing): nobody is told twice.
  m.jogo.musicaNaoTocou(m.dir.file("a.MID"));
  EXPECT_EQ(m.dialogs.messages.size(), 1u);
}

// Start-up in two parts: the window starts the music once it has painted.
TEST(Musica, TheMusicWaitsForTheSecondPartOfTheStartUp) {
  for (const char* musica : {"Com Musica", "Sem Musica"}) {
    ComMusica m;
    criar(m.dir.file("Rovavevu.CFG"), cfg(m.dir.path(), "Sem Sorteio", musica));
    m.jogo.iniciarEstado(true);
    EXPECT_EQ(m.e().ComMusica, std::string(musica) == "Com Musica" ? kTrue : kFalse);
    EXPECT_TRUE(m.musica.tocadas.empty()) << musica;
    EXPECT_TRUE(m.sound.played.empty()) << musica;
    m.jogo.iniciarMusicaOuEntrada();
    if (std::string(musica) == "Com Musica") EXPECT_EQ(m.musica.ultima(), "a.MID");
    else EXPECT_EQ(m.sound.played, std::vector<std::string>{"OUTROS/ENTRADA"});
  }
}

TEST(Musica, EndNotificationsByCode) {
  struct Caso {
    Bool16 comMusica;
    int codigo;
    bool proxima;
    Bool16 depois;
  };
  const Caso casos[] = {{kTrue, 1, true, kTrue},   {kTrue, 4, false, kTrue},  {kTrue, 2, false, kFalse},
                        {kTrue, 8, false, kFalse}, {kFalse, 1, false, kFalse}, {kFalse, 4, false, kFalse}};
  for (const Caso& c : casos) {
    ComMusica m;
    m.iniciar(cfg(m.dir.path()));
    m.e().ComMusica = c.comMusica;
    const auto tocadas = m.musica.tocadas.size();
    const int fechamentos = m.musica.fechamentos;
    m.jogo.MMControl1_Done(c.codigo);
    EXPECT_EQ(m.musica.tocadas.size(), tocadas + (c.proxima ? 1 : 0)) << c.codigo;
    EXPECT_EQ(m.e().ComMusica, c.depois) << c.codigo;
    // Every outcome but "next" or "aborted with music on" leaves the player closed.
    if (!c.proxima && !(c.codigo == 4 && c.comMusica == kTrue)) {
      EXPECT_GT(m.musica.fechamentos, fechamentos) << c.codigo;
      EXPECT_FALSE(m.musica.isPlaying());
    }
    EXPECT_TRUE(m.dialogs.messages.empty());
  }
}

TEST(Musica, TocarTogglesAndRescansTheFolder) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  m.jogo.comandoTocar();
  EXPECT_EQ(m.e().ComMusica, kFalse);
  EXPECT_FALSE(m.musica.isPlaying());
  // A file added meanwhile is seen when the music comes back on.
  criar(m.dir.file("0.mid"));
  m.jogo.comandoTocar();
  EXPECT_EQ(m.e().ComMusica, kTrue);
  EXPECT_EQ(m.jogo.musicas.TotalMusicas, 3);
  EXPECT_EQ(m.musica.ultima(), "0.mid");
  // Sortear flips the order for the next piece.
  m.jogo.comandoSortear();
  EXPECT_EQ(m.e().ComSorteio, kTrue);
  m.jogo.comandoSortear();
  EXPECT_EQ(m.e().ComSorteio, kFalse);
}

TEST(Musica, NextPieceOnlyWithTheWindowEnabledAndMusicOn) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  m.janela.habilitada = false;
  m.jogo.comandoTocarProxima();
  EXPECT_EQ(m.musica.tocadas.size(), 1u);
  m.janela.habilitada = true;
  m.jogo.comandoTocarProxima();
  EXPECT_EQ(m.musica.ultima(), "b.mid");
  m.jogo.comandoTocar();
  m.jogo.comandoTocarProxima();
  EXPECT_EQ(m.musica.tocadas.size(), 2u);
  EXPECT_FALSE(m.musica.isPlaying());
}

TEST(Musica, FolderDialogSilencesResumesAndTakesANewFolder) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  EXPECT_EQ(m.jogo.abrirMusicas(), m.dir.path());
  EXPECT_FALSE(m.musica.isPlaying());
  m.musica.entregar();
  EXPECT_EQ(m.e().ComMusica, kTrue);
  m.jogo.fecharMusicas();  // Cancelar
  EXPECT_EQ(m.musica.ultima(), "b.mid");

  // Ok with another folder: its first piece starts, and closing moves on to the next.
  TempDir outra;
  criar(outra.file("x.mid"));
  criar(outra.file("y.mid"));
  m.jogo.abrirMusicas();
  m.jogo.okMusicas(outra.path() + "/");
  EXPECT_EQ(m.e().PastaMusicas, outra.path());
  EXPECT_EQ(m.musica.ultima(), "x.mid");
  m.jogo.fecharMusicas();
  EXPECT_EQ(m.musica.ultima(), "y.mid");
  m.jogo.okMusicas("/");
  EXPECT_EQ(m.e().PastaMusicas, "/");

  // A folder that vanished is named in a warning and replaced by the program folder.
  m.e().PastaMusicas = outra.path() + "/sumiu";
  m.dialogs.messages.clear();
  EXPECT_EQ(m.jogo.abrirMusicas(), m.dir.path());
  ASSERT_EQ(m.dialogs.messages.size(), 1u);
  EXPECT_EQ(m.dialogs.messages[0].text, outra.path() + "/sumiu");
  EXPECT_EQ(m.dialogs.messages[0].title, "Diretório inválido");
  EXPECT_EQ(m.dialogs.messages[0].icon, common::Icon::Warning);
}

// The tunes we ship play with the soundfont made of their instruments alone; a folder of the
// player's with the default one; the shipped folder, by whatever path, with ours again.
TEST(Musica, TheShippedTunesPlayWithTheirOwnSoundfontOtherFoldersWithTheDefault) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  const std::string nossa = m.dir.file(kSoundfontDasMusicas);
  EXPECT_EQ(m.musica.soundfonts, std::vector<std::string>{nossa});
  TempDir outra;
  criar(outra.file("x.mid"));
  std::filesystem::create_directory_symlink(m.dir.path(), outra.file("atalho"));
  m.jogo.abrirMusicas();
  m.jogo.okMusicas(outra.path());
  m.jogo.fecharMusicas();
  m.jogo.abrirMusicas();
  m.jogo.okMusicas(outra.file("atalho"));
  EXPECT_EQ(m.musica.soundfonts, (std::vector<std::string>{nossa, "", "", nossa}));
}

TEST(Musica, ShutdownClosesThePlayerForGood) {
  ComMusica m;
  m.iniciar(cfg(m.dir.path()));
  ASSERT_TRUE(m.jogo.encerrar());
  EXPECT_FALSE(m.musica.isPlaying());
  // The folder dialog closing with the program must not start another piece.
  const auto tocadas = m.musica.tocadas.size();
  m.jogo.fecharMusicas();
  m.musica.entregar();
  EXPECT_EQ(m.musica.tocadas.size(), tocadas);
}

// The writer.

TEST(Midi, VariableLengthQuantities) {
  const std::pair<std::uint32_t, std::vector<std::uint8_t>> casos[] = {
      {0, {0x00}},       {0x7F, {0x7F}},       {0x80, {0x81, 0x00}},           {480, {0x83, 0x60}},
      {0x3FFF, {0xFF, 0x7F}}, {0x4000, {0x81, 0x80, 0x00}}, {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}};
  for (const auto& [v, bytes] : casos) EXPECT_EQ(midi::quantidadeVariavel(v), bytes) << v;
}

TEST(Midi, HeaderTrackLengthAndNoteDeltas) {
  midi::Faixa f;
  // Added out of order: the writer sorts, and at one tick the release comes first.
  f.nota(480, 0, 60, 100, 240);
  f.nota(0, 0, 60, 90, 480);
  const auto bytes = midi::arquivoFormato0(f);
  const std::vector<std::uint8_t> cabecalho{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  ASSERT_GT(bytes.size(), 22u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 18), cabecalho);
  const std::uint32_t tamanho = (bytes[18] << 24) | (bytes[19] << 16) | (bytes[20] << 8) | bytes[21];
  EXPECT_EQ(tamanho, bytes.size() - 22);
  const std::vector<std::uint8_t> eventos{0x00, 0x90, 60, 90,          // on at 0
                                          0x83, 0x60, 0x80, 60, 0,     // off at 480
                                          0x00, 0x90, 60, 100,         // on again at 480
                                          0x81, 0x70, 0x80, 60, 0,     // off 240 later
                                          0x00, 0xFF, 0x2F, 0x00};     // end of track
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 22, bytes.end()), eventos);
}

TEST(Midi, FluidSynthAcceptsTheWriterAndTheShippedTunes) {
  TempDir d;
  midi::Faixa f;
  f.andamento(0, 120);
  f.nota(0, 0, 64, 80, 480);
  ASSERT_TRUE(midi::gravar(d.file("t.mid"), f));
  EXPECT_TRUE(fluid_is_midifile(d.file("t.mid").c_str()));
  const auto tunes = listarMusicas(QZ_ROVAVEVU_DIR, kMaxMusicas);
  EXPECT_GE(tunes.size(), 4u);
  for (const auto& t : tunes) {
    const std::string p = std::string(QZ_ROVAVEVU_DIR) + "/" + t;
    EXPECT_TRUE(fluid_is_midifile(p.c_str())) << t;
    const auto b = common::readFile(p);
    ASSERT_TRUE(b) << t;
    // A minute or so of music is several kilobytes of events, not a stub.
    EXPECT_GT(b->size(), 1500u) << t;
  }
}

// The FluidSynth player, writing its sound to /dev/null in real time.

namespace {
common::MusicOptions semSom() {
  common::MusicOptions o;
  o.drivers = {"file"};
  o.fileName = "/dev/null";
  return o;
}
bool esperar(const std::function<bool()>& pronto, int ms = 8000) {
  QElapsedTimer t;
  t.start();
  while (!pronto() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return pronto();
}
}  // namespace

TEST(QtMusica, RefusesWhatItCannotPlay) {
  TempDir d;
  criar(d.file("falso.mid"), "not a midi file");
  common::QtMusic m(semSom());
  EXPECT_FALSE(m.play());
  EXPECT_FALSE(m.open(d.file("falso.mid")));
  EXPECT_FALSE(m.open(d.file("nenhum.mid")));
  EXPECT_FALSE(m.isPlaying());

  // No audio device: the piece is accepted while the instruments load and reported as one
  // that could not start, from the event loop; once they are loaded the refusal is at once.
  common::MusicOptions semDriver;
  semDriver.drivers = {"nao-existe"};
  common::QtMusic m2(semDriver);
  std::vector<std::string> falhas;
  m2.setOnLateFailure([&](const std::string& f) { falhas.push_back(f); });
  const std::string tune = std::string(QZ_ROVAVEVU_DIR) + "/Manha.mid";
  ASSERT_TRUE(m2.open(tune));
  EXPECT_TRUE(m2.play());
  EXPECT_TRUE(falhas.empty());
  ASSERT_TRUE(esperar([&] { return !falhas.empty(); }));
  EXPECT_EQ(falhas, std::vector<std::string>{tune});
  EXPECT_FALSE(m2.isPlaying());
  ASSERT_TRUE(m2.open(tune));
  EXPECT_FALSE(m2.play());
  EXPECT_EQ(falhas.size(), 1u);

  common::MusicOptions semFonte = semSom();
  semFonte.soundfont = d.file("nada.sf2");
  common::QtMusic m3(semFonte);
  EXPECT_FALSE(m3.open(tune));
}

// Soundfont.CFG names the player's soundfont on its first line; without a usable one, each
// piece plays with the soundfont meant for it.
TEST(QtMusica, TheChosenSoundfontIsTheFirstLineWhenItExists) {
  TempDir d;
  criar(d.file("minha.sf2"), "RIFF");
  const std::pair<const char*, std::string> casos[] = {
      {nullptr, ""},
      {"", ""},
      {"/nao/existe.sf2\n", ""},
      {"MINHA\r\n", d.file("minha.sf2")},
  };
  for (const auto& [conteudo, esperado] : casos) {
    std::filesystem::remove(d.file("Soundfont.CFG"));
    std::string texto = conteudo ? conteudo : "";
    if (const auto p = texto.find("MINHA"); p != std::string::npos) texto.replace(p, 5, d.file("minha.sf2"));
    if (conteudo) criar(d.file("Soundfont.CFG"), texto);
    EXPECT_EQ(common::chosenSoundfont(d.file("Soundfont.CFG")), esperado) << texto;
  }
}

// The soundfont loads on a thread of its own: a piece is accepted at once, and a soundfont
// that turns out bad fails it later, from the event loop; without a late-failure callback
// that is the end code 8.
TEST(QtMusica, ASoundfontThatFailsToLoadFailsThePieceLater) {
  TempDir d;
  std::ofstream(d.file("ruim.sf2"), std::ios::binary) << "RIFF\x04\x00\x00\x00sfbkjunk";
  common::MusicOptions o = semSom();
  o.soundfont = d.file("ruim.sf2");
  common::QtMusic m(o);
  std::vector<int> codigos;
  m.setOnDone([&](int c) { codigos.push_back(c); });
  ASSERT_TRUE(m.open(std::string(QZ_ROVAVEVU_DIR) + "/Valsa.mid"));
  EXPECT_TRUE(m.play());
  EXPECT_TRUE(m.isPlaying());
  EXPECT_TRUE(codigos.empty());
  ASSERT_TRUE(esperar([&] { return !codigos.empty(); }));
  EXPECT_EQ(codigos, std::vector<int>{8});
  EXPECT_FALSE(m.isPlaying());
  EXPECT_FALSE(m.lastError().empty());
}

TEST(QtMusica, PlaysReportsAbortOnCloseAndTheEndOfAPiece) {
  common::QtMusic m(semSom());
  std::vector<int> codigos;
  m.setOnDone([&](int c) { codigos.push_back(c); });
  ASSERT_TRUE(m.open(std::string(QZ_ROVAVEVU_DIR) + "/Valsa.mid")) << m.lastError();
  ASSERT_TRUE(m.play()) << m.lastError();
  EXPECT_TRUE(m.isPlaying());
  m.close();
  EXPECT_FALSE(m.isPlaying());
  EXPECT_TRUE(codigos.empty()) << "reported from the event loop, not from inside close()";
  ASSERT_TRUE(esperar([&] { return !codigos.empty(); }));
  EXPECT_EQ(codigos, std::vector<int>{4});
  m.close();  // nothing open: no further report

  // A one-note piece ends by itself and reports 1.
  TempDir d;
  midi::Faixa f;
  f.andamento(0, 240);
  f.nota(0, 0, 72, 80, 120);
  ASSERT_TRUE(midi::gravar(d.file("curta.mid"), f));
  codigos.clear();
  ASSERT_TRUE(m.open(d.file("curta.mid")));
  ASSERT_TRUE(m.play());
  ASSERT_TRUE(esperar([&] { return !codigos.empty(); }));
  EXPECT_EQ(codigos, std::vector<int>{1});
  EXPECT_FALSE(m.isPlaying());
}

// The end of a piece is reported as soon as its last event has played, not seconds later
// when the player has let everything ring out: the next piece follows without a silence.
// Measured in sound written by the file driver, not in time on the clock.
TEST(QtMusica, TheEndIsReportedRightAfterTheLastNote) {
  TempDir d;
  midi::Faixa f;
  f.andamento(0, 240);
  f.nota(0, 0, 72, 80, 120);  // an eighth at 240 bpm: 0.125 s
  ASSERT_TRUE(midi::gravar(d.file("curta.mid"), f));
  common::MusicOptions o = semSom();
  o.fileName = d.file("saida.raw");  // 16-bit stereo at 44100 Hz
  common::QtMusic m(o);
  std::vector<int> codigos;
  double segundosDeSom = -1;
  m.setOnDone([&](int c) {
    codigos.push_back(c);
    std::error_code ec;
    segundosDeSom = static_cast<double>(std::filesystem::file_size(d.file("saida.raw"), ec)) / (44100.0 * 4);
  });
  ASSERT_TRUE(m.open(d.file("curta.mid")));
  ASSERT_TRUE(m.play()) << m.lastError();
  ASSERT_TRUE(esperar([&] { return !codigos.empty(); }));
  EXPECT_EQ(codigos, std::vector<int>{1});
  EXPECT_LT(segundosDeSom, 1.0);
}

// The soundfont a piece plays with: its own when it has one (the default one when that fails
// to load), the default one for any other piece, the player's choice over both. Another is
// loaded only when a piece wants another, also when the piece changes while one loads.
TEST(QtMusica, LoadsThePiecesOwnSoundfontTheDefaultOrThePlayersChoice) {
  TempDir d;
  const std::string tune = std::string(QZ_ROVAVEVU_DIR) + "/Valsa.mid";
  const std::string nossa = std::string(QZ_ROVAVEVU_DIR) + "/" + kSoundfontDasMusicas;
  std::ofstream(d.file("ruim.sf2"), std::ios::binary) << "RIFF\x04\x00\x00\x00sfbkjunk";
  std::filesystem::copy_file(nossa, d.file("escolhida.sf2"));
  common::QtMusic m(semSom());
  std::vector<int> codigos;
  m.setOnDone([&](int c) { codigos.push_back(c); });
  const auto tocar = [&](const std::string& daPeca) {
    m.close();
    m.setPieceSoundfont(daPeca);
    EXPECT_TRUE(m.open(tune)) << m.lastError();
    EXPECT_TRUE(m.play()) << m.lastError();
    EXPECT_TRUE(esperar([&] { return !m.loadedSoundfont().empty(); }));
    EXPECT_TRUE(m.isPlaying());
    return m.loadedSoundfont();
  };
  EXPECT_EQ(tocar(nossa), nossa);
  EXPECT_EQ(tocar(""), common::defaultSoundfont());
  EXPECT_EQ(tocar(nossa), nossa);
  EXPECT_EQ(tocar(d.file("ruim.sf2")), common::defaultSoundfont());

  // A piece of another folder comes while the soundfont of the first still loads.
  m.close();
  m.setPieceSoundfont(nossa);
  ASSERT_TRUE(m.open(tune));
  ASSERT_TRUE(m.play());
  EXPECT_EQ(tocar(""), common::defaultSoundfont());
  EXPECT_TRUE(esperar([&] { return codigos.size() >= 5; }));
  // Each piece replaced while it played (or waited for its instruments) ends as aborted.
  EXPECT_EQ(codigos, std::vector<int>(5, 4));

  m.setSoundfont(d.file("escolhida.sf2"));
  EXPECT_EQ(tocar(nossa), d.file("escolhida.sf2"));
  EXPECT_EQ(tocar(""), d.file("escolhida.sf2"));
}
