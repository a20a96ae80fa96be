// Composes the crossword's background tunes and writes them as <outdir>/<Name>.mid.
// Each tune is a melody over one chord per bar, sections played in a form such as
// "AABA", with an accompaniment pattern and a bass line on General MIDI instruments.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "resources/tools/Midi.h"

namespace {

// The length of an eighth note in ticks; every melody length and every bar is counted in these.
constexpr std::uint32_t kColcheia = midi::kTicksPorSeminima / 2;

enum class Padrao { Alberti, Valsa, Arpejo, Blocos };

// A section pairs a melody with its chords; compor requires the melody to fill exactly one bar per
// chord.
struct Secao {
  const char* melodia;  // "E5/2 G5/2 r/2 ...": note or rest, length in eighths
  const char* acordes;  // one chord per bar: "C G Am F7 Bb"
};

// One tune: its tempo, its beats per bar (3 or 4, as compor plays them), its instrument per
// channel, its accompaniment style, its sections by letter and the order to play them in.
struct Musica {
  const char* nome;
  double bpm;
  int tempos;  // beats per bar (quarters)
  int melodia, acompanhamento, baixo;  // General MIDI programs
  Padrao padrao;
  std::map<char, Secao> secoes;
  const char* forma;
};

// Reads a note letter at s[i] and an optional '#' or 'b', advancing i past them; the class wraps
// into 0..11, so "Cb" gives 11 and "B#" gives 0. An unknown letter, or i at the end, throws from
// at().
int classe(const std::string& s, std::size_t& i) {
  static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  int pc = base.at(s.at(i++));
  if (i < s.size() && s[i] == '#') ++pc, ++i;
  else if (i < s.size() && s[i] == 'b') --pc, ++i;
  return (pc + 12) % 12;
}

// MIDI key = 12 * (octave + 1) + class, so "C5" is 72, "A4" is 69 and "F#5" is 78; a missing
// octave makes stoi throw.
int teclaDaNota(const std::string& s) {
  std::size_t i = 0;
  const int pc = classe(s, i);
  const int oitava = std::stoi(s.substr(i));
  return 12 * (oitava + 1) + pc;
}

// Chord tones as pitch classes above the root: root, third, fifth and maybe seventh.
std::vector<int> acorde(const std::string& nome, int& raiz) {
  // "Bb" loses its 'b' to classe and stays major, while "Am" gives {0, 3, 7} and "D7" gives root 2
  // with {0, 4, 7, 10}.
  std::size_t i = 0;
  raiz = classe(nome, i);
  const std::string resto = nome.substr(i);
  const bool menor = !resto.empty() && resto[0] == 'm';
  std::vector<int> tons{0, menor ? 3 : 4, 7};
  if (resto.find('7') != std::string::npos) tons.push_back(10);
  return tons;
}

// Splits on any run of whitespace, so the double spaces between bars in the melody strings are
// just separators.
std::vector<std::string> palavras(const char* texto) {
  std::istringstream in(texto);
  std::vector<std::string> out;
  for (std::string p; in >> p;) out.push_back(p);
  return out;
}

// Melody goes on channel 0, accompaniment on 1 and bass on 2, all in one track; t advances bar by
// bar through the sections in forma order. A section whose melody does not fill its chords writes
// nothing and returns false.
bool compor(const Musica& m, const std::filesystem::path& pasta) {
  midi::Faixa f;
  f.andamento(0, m.bpm);
  f.compasso(0, m.tempos, 2);
  const int programas[] = {m.melodia, m.acompanhamento, m.baixo};
  const int volumes[] = {100, 72, 88};
  for (int c = 0; c < 3; ++c) {
    f.instrumento(0, c, programas[c]);
    // Controller 7 is channel volume, so the melody stays above the bass and the accompaniment.
    f.controle(0, c, 7, volumes[c]);
    f.controle(0, c, 91, 50);  // a little reverb
  }
  // Four beats give 8 eighths per bar and three give 6.
  const std::uint32_t compasso = static_cast<std::uint32_t>(m.tempos) * 2 * kColcheia;
  std::uint32_t t = 0;
  int ultimaRaiz = 0;
  std::vector<int> ultimoAcorde;
  for (const char* p = m.forma; *p; ++p) {
    const Secao& s = m.secoes.at(*p);
    const auto notas = palavras(s.melodia);
    const auto acordes = palavras(s.acordes);
    // tm runs through the melody while t stays at the start of the section for the chords that
    // follow.
    std::uint32_t tm = t;
    for (const std::string& n : notas) {
      const auto barra = n.find('/');
      // "E5/2" splits at the slash into key "E5" and a length of 2 eighths; notes sound 20 ticks
      // short so that repeated keys stay separate, and a rest only advances tm.
      const std::uint32_t dur = static_cast<std::uint32_t>(std::stoi(n.substr(barra + 1))) * kColcheia;
      if (n[0] != 'r') f.nota(tm, 0, teclaDaNota(n.substr(0, barra)), 92, dur - 20);
      tm += dur;
    }
    // Manha's A section has 8 chords in 4/4 and therefore needs 64 eighths; its notes add up to
    // exactly that.
    if (tm - t != compasso * acordes.size()) {
      std::cerr << m.nome << ": a seção " << *p << " tem " << (tm - t) / kColcheia << " colcheias para "
                << acordes.size() << " compassos\n";
      return false;
    }
    for (const std::string& nome : acordes) {
      int raiz = 0;
      const auto tons = acorde(nome, raiz);
      // Voicing between G3 and F#4 keeps the accompaniment under the melody.
      const int fundo = 55 + (raiz + 12 - 7) % 12;
      std::vector<int> v;
      for (int tom : tons) v.push_back(fundo + tom);
      // The bass root lies between C2 (36) and B2 (47).
      const int baixo = 36 + raiz;
      switch (m.padrao) {
        case Padrao::Alberti:
          // Eight eighths fill one 4/4 bar: root, fifth, third, fifth, twice over.
          for (int k = 0; k < 8; ++k) f.nota(t + k * kColcheia, 1, v[(k % 4 == 0) ? 0 : (k % 2 ? 2 : 1)], 50, kColcheia);
          break;
        case Padrao::Valsa:
          // The chord sounds on beats 2 and 3, an octave up, and leaves beat 1 to the bass.
          for (int b = 1; b < 3; ++b)
            for (int x : v) f.nota(t + b * 2 * kColcheia, 1, x + 12, 46, kColcheia + kColcheia / 2);
          break;
        case Padrao::Arpejo: {
          // The arpeggio goes up root, third, fifth, then root and third an octave higher, and
          // comes back down; each note lasts two eighths, so neighbours overlap.
          const int ordem[] = {0, 1, 2, 3, 4, 3, 2, 1};
          const int sobe[] = {v[0], v[1], v[2], v[0] + 12, v[1] + 12};
          for (int k = 0; k < 8; ++k) f.nota(t + k * kColcheia, 1, sobe[ordem[k]], 48, 2 * kColcheia);
          break;
        }
        case Padrao::Blocos:
          // Two half-bar chords at eighths 0 and 4, each cut 30 ticks short.
          for (int b = 0; b < 2; ++b)
            for (int x : v) f.nota(t + b * 4 * kColcheia, 1, x, 44, 4 * kColcheia - 30);
          break;
      }
      // In 3/4 the bass plays one quarter note per bar; otherwise the root falls on beat 1 and the
      // fifth (+7) on beat 3.
      if (m.tempos == 3) {
        f.nota(t, 2, baixo, 80, 2 * kColcheia);
      } else {
        f.nota(t, 2, baixo, 80, 4 * kColcheia - 30);
        f.nota(t + 4 * kColcheia, 2, baixo + 7, 72, 4 * kColcheia - 30);
      }
      t += compasso;
      // Kept for the closing chord after the last section.
      ultimaRaiz = raiz;
      ultimoAcorde = tons;
    }
  }
  // A held closing chord, so the tune does not stop on a cut.
  for (int tom : ultimoAcorde) f.nota(t, 1, 55 + (ultimaRaiz + 12 - 7) % 12 + tom, 50, 2 * compasso);
  f.nota(t, 2, 36 + ultimaRaiz, 76, 2 * compasso);
  // The final melody note is the last root between F4 (65) and E5 (76): C ends on 72, F ends on
  // 65.
  f.nota(t, 0, 72 + ultimaRaiz - (ultimaRaiz > 4 ? 12 : 0), 80, 2 * compasso);
  return midi::gravar((pasta / (std::string(m.nome) + ".mid")).string(), f);
}

// Built once on first call; each entry lists its name, tempo, beats, the melody, accompaniment and
// bass programs, then its pattern, sections and form.
const std::vector<Musica>& musicas() {
  static const std::vector<Musica> lista{
      {"Manha", 100, 4, 0, 0, 32, Padrao::Alberti,
       {{'A', {"E5/2 G5/2 E5/2 C5/2  D5/2 G4/2 B4/2 D5/2  C5/3 B4/1 A4/2 E5/2  F5/4 A5/2 G5/2 "
               "G5/2 E5/2 C5/2 E5/2  F5/2 A5/2 C6/2 A5/2  G5/2 F5/2 E5/2 D5/2  C5/6 r/2",
               "C G Am F C F G C"}},
        {'B', {"A5/3 G5/1 E5/4  G5/3 E5/1 B4/4  C5/2 F5/2 A5/2 F5/2  G5/4 E5/4 "
               "F5/2 E5/2 D5/2 F5/2  E5/2 C5/2 A4/2 C5/2  B4/2 D5/2 G5/2 F5/2  D5/4 B4/2 G4/2",
               "Am Em F C Dm Am G G7"}}},
       "AABA"},
      {"Valsa", 132, 3, 73, 46, 32, Padrao::Valsa,
       {{'A', {"B4/4 D5/2  E5/4 C5/2  A4/2 D5/2 F#5/2  G5/4 r/2  G5/2 F#5/2 E5/2  C5/4 E5/2  D5/2 C5/2 A4/2  G4/6",
               "G C D7 G Em Am D7 G"}},
        {'B', {"E5/2 G5/2 B5/2  B5/4 F#5/2  E5/2 G5/2 E5/2  D5/4 B4/2  C5/2 E5/2 A5/2  F#5/4 D5/2  G5/2 B5/2 G5/2 "
               "F#5/4 D5/2",
               "Em Bm C G Am D G D7"}}},
       "ABABA"},
      {"Passeio", 112, 4, 12, 24, 33, Padrao::Arpejo,
       {{'A', {"A4/1 C5/1 F5/2 A5/2 F5/2  D5/1 F5/1 A5/2 F5/2 D5/2  D5/2 F5/2 Bb5/3 A5/1  G5/2 E5/2 C5/4 "
               "F5/1 G5/1 A5/2 C6/2 A5/2  A5/1 G5/1 F5/2 D5/4  E5/2 G5/2 Bb5/2 G5/2  F5/6 r/2",
               "F Dm Bb C F Dm C7 F"}},
        {'B', {"D6/2 C6/2 Bb5/2 F5/2  D5/4 F5/4  C6/2 A5/2 F5/2 A5/2  C5/4 F5/4 "
               "Bb5/2 A5/2 G5/2 D5/2  E5/2 G5/2 C6/4  A5/2 F5/2 D5/2 F5/2  E5/2 G5/2 E5/2 C5/2",
               "Bb Bb F F Gm C Dm C"}}},
       "AABA"},
      {"Entardecer", 80, 4, 71, 0, 32, Padrao::Blocos,
       {{'A', {"E4/4 A4/2 C5/2  C5/3 B4/1 A4/4  G4/2 E4/2 G4/2 C5/2  B4/6 r/2 "
               "A4/2 C5/2 E5/2 A5/2  F5/3 E5/1 D5/4  B4/2 G#4/2 E4/2 G#4/2  A4/6 r/2",
               "Am F C G Am Dm E Am"}},
        {'B', {"E5/2 G5/2 E5/2 C5/2  D5/4 B4/4  C5/2 E5/2 A5/4  G5/3 E5/1 B4/4 "
               "A4/2 C5/2 F5/2 A5/2  G5/4 E5/4  F5/2 D5/2 A4/2 D5/2  E5/2 D5/2 B4/2 G#4/2",
               "C G Am Em F C Dm E"}}},
       "ABA"},
  };
  return lista;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "uso: mkmusicas pasta\n";
    return 2;
  }
  const std::filesystem::path pasta = argv[1];
  std::filesystem::create_directories(pasta);
  bool ok = true;
  // compor is called before && is evaluated, so every tune is still written after one of them
  // fails, and the exit status reports any failure.
  for (const Musica& m : musicas()) ok = compor(m, pasta) && ok;
  return ok ? 0 : 1;
}
