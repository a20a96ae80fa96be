#pragma once
// A small Standard MIDI File writer: one track (format 0), 480 ticks per quarter note.
// Events are collected at absolute ticks in any order and written sorted, with the
// delta times the format wants.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace midi {

inline constexpr std::uint16_t kTicksPorSeminima = 480;

// Variable-length quantity: 7 bits per byte, most significant first, high bit on every
// byte but the last.
inline std::vector<std::uint8_t> quantidadeVariavel(std::uint32_t v) {
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(v & 0x7F)};
  while (v >>= 7) out.insert(out.begin(), static_cast<std::uint8_t>(0x80 | (v & 0x7F)));
  return out;
}

class Faixa {
 public:
  // Microseconds per quarter note from beats per minute.
  void andamento(std::uint32_t tick, double bpm) {
    const auto us = static_cast<std::uint32_t>(60000000.0 / bpm + 0.5);
    adicionar(tick, 0, {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(us >> 16), static_cast<std::uint8_t>(us >> 8),
                        static_cast<std::uint8_t>(us)});
  }
  void compasso(std::uint32_t tick, int numerador, int denominadorPot2) {
    adicionar(tick, 0, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(numerador),
                        static_cast<std::uint8_t>(denominadorPot2), 24, 8});
  }
  void instrumento(std::uint32_t tick, int canal, int programa) {
    adicionar(tick, 1, {static_cast<std::uint8_t>(0xC0 | (canal & 0x0F)), static_cast<std::uint8_t>(programa & 0x7F)});
  }
  void controle(std::uint32_t tick, int canal, int numero, int valor) {
    adicionar(tick, 1, {static_cast<std::uint8_t>(0xB0 | (canal & 0x0F)), static_cast<std::uint8_t>(numero & 0x7F),
                        static_cast<std::uint8_t>(valor & 0x7F)});
  }
  // A note from tick to tick + duracao. At equal ticks note-offs come before note-ons,
  // so a repeated key is released before it sounds again.
  void nota(std::uint32_t tick, int canal, int tecla, int velocidade, std::uint32_t duracao) {
    const auto c = static_cast<std::uint8_t>(canal & 0x0F);
    const auto k = static_cast<std::uint8_t>(tecla & 0x7F);
    adicionar(tick, 3, {static_cast<std::uint8_t>(0x90 | c), k, static_cast<std::uint8_t>(velocidade & 0x7F)});
    adicionar(tick + duracao, 2, {static_cast<std::uint8_t>(0x80 | c), k, 0});
  }

  // The track's event bytes with delta times, closed by the end-of-track event.
  std::vector<std::uint8_t> eventos() const {
    std::vector<Evento> ordenados = eventos_;
    std::stable_sort(ordenados.begin(), ordenados.end(), [](const Evento& a, const Evento& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.prioridade < b.prioridade;
    });
    std::vector<std::uint8_t> out;
    std::uint32_t anterior = 0;
    for (const Evento& e : ordenados) {
      const auto d = quantidadeVariavel(e.tick - anterior);
      out.insert(out.end(), d.begin(), d.end());
      out.insert(out.end(), e.bytes.begin(), e.bytes.end());
      anterior = e.tick;
    }
    out.insert(out.end(), {0x00, 0xFF, 0x2F, 0x00});
    return out;
  }

 private:
  struct Evento {
    std::uint32_t tick;
    int prioridade;
    std::vector<std::uint8_t> bytes;
  };
  void adicionar(std::uint32_t tick, int prioridade, std::vector<std::uint8_t> bytes) {
    eventos_.push_back({tick, prioridade, std::move(bytes)});
  }
  std::vector<Evento> eventos_;
};

inline void bigEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The whole file: "MThd" (format 0, one track, 480 ticks) then "MTrk" with its length.
inline std::vector<std::uint8_t> arquivoFormato0(const Faixa& faixa) {
  std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
  bigEndian(out, 6, 4);
  bigEndian(out, 0, 2);
  bigEndian(out, 1, 2);
  bigEndian(out, kTicksPorSeminima, 2);
  const auto eventos = faixa.eventos();
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  bigEndian(out, static_cast<std::uint32_t>(eventos.size()), 4);
  out.insert(out.end(), eventos.begin(), eventos.end());
  return out;
}

inline bool gravar(const std::string& caminho, const Faixa& faixa) {
  const auto bytes = arquivoFormato0(faixa);
  std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace midi
