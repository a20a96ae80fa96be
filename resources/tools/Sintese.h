#pragma once
// A tiny synthesiser for the games' sound effects: tones with an envelope, chords, noise
// bursts and short melodies, written as 16-bit mono PCM WAV images. The effects are our
// own, generated at build time.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace sintese {

inline constexpr int kTaxa = 22050;
inline constexpr double kPi = 3.14159265358979323846;

enum class Timbre { Seno, Quadrada, Triangulo, Sino };

using Amostras = std::vector<double>;

// One note: frequency in Hz (0 is a rest), length in seconds, volume 0..1.
struct Nota {
  double freq;
  double dur;
  double vol = 0.5;
};

inline double onda(Timbre t, double fase) {
  const double x = fase - std::floor(fase);
  switch (t) {
    case Timbre::Seno: return std::sin(2 * kPi * x);
    case Timbre::Quadrada: return x < 0.5 ? 0.6 : -0.6;
    case Timbre::Triangulo: return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    case Timbre::Sino: return std::sin(2 * kPi * x) + 0.4 * std::sin(2 * kPi * 2.76 * x);
  }
  return 0;
}

// Attack, then exponential decay: no clicks at the start or the end of a note.
inline double envelope(double t, double dur, double ataque = 0.005) {
  if (t < ataque) return t / ataque;
  const double resto = dur - t;
  const double fim = resto < 0.01 ? resto / 0.01 : 1.0;
  return std::exp(-3.0 * (t - ataque) / dur) * fim;
}

inline Amostras tom(double freq, double dur, double vol, Timbre timbre = Timbre::Seno) {
  const int n = static_cast<int>(dur * kTaxa);
  Amostras a(static_cast<std::size_t>(n), 0.0);
  if (freq <= 0) return a;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kTaxa;
    a[i] = vol * envelope(t, dur) * onda(timbre, freq * t);
  }
  return a;
}

inline Amostras acorde(const std::vector<double>& freqs, double dur, double vol, Timbre timbre = Timbre::Seno) {
  Amostras soma(static_cast<std::size_t>(dur * kTaxa), 0.0);
  for (double f : freqs) {
    const Amostras t = tom(f, dur, vol / static_cast<double>(freqs.size()), timbre);
    for (std::size_t i = 0; i < soma.size(); ++i) soma[i] += t[i];
  }
  return soma;
}

// Noise burst, optionally low-passed (0 < suavidade < 1) for a softer "thud".
inline Amostras ruido(double dur, double vol, double suavidade = 0.0, unsigned semente = 1) {
  Amostras a(static_cast<std::size_t>(dur * kTaxa), 0.0);
  unsigned x = semente * 2654435761u + 1;
  double anterior = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    x = x * 1664525u + 1013904223u;
    const double r = static_cast<double>(x >> 8) / 8388608.0 - 1.0;
    anterior = suavidade * anterior + (1 - suavidade) * r;
    a[i] = vol * envelope(static_cast<double>(i) / kTaxa, dur, 0.002) * anterior;
  }
  return a;
}

// A frequency sliding from f0 to f1 over the note.
inline Amostras glissando(double f0, double f1, double dur, double vol, Timbre timbre = Timbre::Seno) {
  Amostras a(static_cast<std::size_t>(dur * kTaxa), 0.0);
  double fase = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double t = static_cast<double>(i) / kTaxa;
    fase += (f0 + (f1 - f0) * t / dur) / kTaxa;
    a[i] = vol * envelope(t, dur) * onda(timbre, fase);
  }
  return a;
}

inline Amostras melodia(const std::vector<Nota>& notas, Timbre timbre = Timbre::Seno) {
  Amostras out;
  for (const auto& n : notas) {
    const Amostras t = tom(n.freq, n.dur, n.vol, timbre);
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

inline Amostras juntar(std::initializer_list<Amostras> partes) {
  Amostras out;
  for (const auto& p : partes) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Semitones above A4 (440 Hz).
inline double nota(int semitons) { return 440.0 * std::pow(2.0, semitons / 12.0); }

inline std::string wav(const Amostras& a) {
  std::string out;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  };
  const auto dados = static_cast<std::uint32_t>(a.size() * 2);
  out += "RIFF";
  u32(36 + dados);
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kTaxa);
  u32(kTaxa * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(dados);
  for (double v : a) {
    const double c = v > 1 ? 1 : v < -1 ? -1 : v;
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32000))));
  }
  return out;
}

inline bool gravar(const std::string& caminho, const Amostras& a) {
  std::ofstream f(caminho, std::ios::binary);
  const std::string w = wav(a);
  f.write(w.data(), static_cast<std::streamsize>(w.size()));
  return static_cast<bool>(f);
}

}  // namespace sintese
