/*
 * Handles the saver's settings and its start-up. codificar and decodificar map a Configuracao to
 * and from its 12-byte file, and every read goes through corrigir. LerArquivoConfiguracao and
 * SalvarArquivoConfiguracao wrap these in raw POSIX calls that refuse anything but a regular file.
 * decidirModo turns an empty line into /c or /s, then interpretarLinha sends the line either to
 * the option parser for daemon lines or to the /s, /c and /p switches. Window ids come from
 * lerJanela for daemon input and from ObterJanelaPai for the preview host.
 */
#include "screen_saver/core/SSzurpaModulo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Files.h"
#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "screen_saver/core/Textos.h"

namespace brelmo {

// Byte layout: 0-1 LimparAoIniciar, 2-5 CorForma, 6-7 Velocidade, 8 Forma, 9-10 MultiplasFormas,
// 11 Quantidade, 12 bytes in all. decodificar reads the same offsets.
std::string codificar(const Configuracao& c) {
  std::string out;
  common::putI16(out, c.LimparAoIniciar);
  common::putI32(out, c.CorForma);
  common::putI16(out, c.Velocidade);
  out.push_back(static_cast<char>(c.Forma));
  common::putI16(out, c.MultiplasFormas);
  out.push_back(static_cast<char>(c.Quantidade));
  return out;
}

void corrigir(Configuracao& c) {
  // Both 0 and 100 become 98, for which intervaloTimer gives 991-980 = 11 ms.
  if (c.Velocidade > 99 || c.Velocidade < 1) c.Velocidade = 98;
  if (c.Quantidade == 0 || c.Quantidade > kMaxQuantidade) c.Quantidade = 1;
  if (c.Forma >= kFormas) c.Forma = 0;
  // For example, 0x01FF0000 keeps 0x00FF0000. Only -1 survives as the multiple-colours marker; any
  // other negative value is masked too.
  if (c.CorForma != -1 && (c.CorForma < 0 || c.CorForma > 0x00FFFFFF)) c.CorForma &= 0x00FFFFFF;
}

Configuracao decodificar(std::string_view bytes) {
  // The old runtime read zeros past the end of a file, so a short file is padded with them.
  std::string b(bytes.substr(0, kTamanhoArquivo));
  b.resize(kTamanhoArquivo, '\0');
  Configuracao c;
  c.LimparAoIniciar = static_cast<common::Bool16>(common::getU16(b, 0));
  c.CorForma = static_cast<std::int32_t>(common::getU32(b, 2));
  c.Velocidade = static_cast<std::int16_t>(common::getU16(b, 6));
  c.Forma = static_cast<std::uint8_t>(b[8]);
  c.MultiplasFormas = static_cast<common::Bool16>(common::getU16(b, 9));
  c.Quantidade = static_cast<std::uint8_t>(b[11]);
  corrigir(c);
  return c;
}

std::filesystem::path caminhoConfiguracao(const std::filesystem::path& pastaConfiguracao) {
  return common::findIgnoreCase(pastaConfiguracao, "Brelmo.QZx");
}

bool SalvarArquivoConfiguracao(const std::filesystem::path& arquivo, const Configuracao& c) {
  // Overwritten in place from the first byte and never truncated: the file is always
  // 12 bytes, and whatever an older file carried past them is left alone.
  // O_NONBLOCK: a FIFO under this name must not hold the program waiting for a reader.
  const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Only a regular file is written, and not one marked read-only (root could).
  struct stat st {};
  // A mode with none of the 0222 bits set means no write permission for anyone, so the save is
  // refused.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) {
    ::close(fd);
    return false;
  }
  const std::string data = codificar(c);
  std::size_t feito = 0;
  bool ok = true;
  while (feito < data.size()) {
    // Writing at the running offset lets a short write resume where it stopped, and EINTR retries
    // the same chunk.
    const ssize_t n = ::pwrite(fd, data.data() + feito, data.size() - feito, static_cast<off_t>(feito));
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    feito += static_cast<std::size_t>(n);
  }
  // A failed close also fails the save.
  if (::close(fd) != 0) ok = false;
  return ok;
}

namespace {

std::optional<std::string> lerInicio(const std::filesystem::path& arquivo) {
  // Only a regular file is read: opening a FIFO would wait for a writer for ever.
  const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // At most 12 bytes are read. The tail of a longer file is ignored, and a shorter file yields
  // fewer bytes, which decodificar pads with zeros.
  std::string data(kTamanhoArquivo, '\0');
  std::size_t lido = 0;
  bool ok = true;
  while (lido < data.size()) {
    const ssize_t n = ::read(fd, data.data() + lido, data.size() - lido);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    // A zero-byte read is end of file.
    if (n == 0) break;
    lido += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  data.resize(lido);
  return data;
}

}  // namespace

Leitura LerArquivoConfiguracao(const std::filesystem::path& arquivo, Configuracao& c) {
  std::error_code ec;
  bool ok = true;
  // If exists reports an error, ec is set and ok stays false, so the file is neither created nor
  // read and the defaults path below runs.
  if (!std::filesystem::exists(arquivo, ec)) {
    ok = !ec && SalvarArquivoConfiguracao(arquivo, Configuracao{});
  }
  std::optional<std::string> dados;
  if (ok) dados = lerInicio(arquivo);
  if (dados) {
    c = decodificar(*dados);
    return Leitura::Lida;
  }
  // Reached when creation or reading failed. c is reset before the write, so the caller holds the
  // defaults whatever the write returns.
  c = Configuracao{};
  return SalvarArquivoConfiguracao(arquivo, c) ? Leitura::FalhaRecuperada : Leitura::FalhaGrave;
}

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A decimal number as the old runtime recognised one: leading spaces, a sign, digits with
// an optional fraction and an optional exponent.
std::optional<double> lerNumero(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const std::size_t inicio = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digitos;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digitos;
  }
  // At least one digit is needed on either side of the point: ".5" and "5." pass, but "." alone
  // does not.
  if (digitos == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t expInicio = j;
    while (j < s.size() && isDigit(s[j])) ++j;
    if (j == expInicio) return std::nullopt;
    i = j;
  }
  // Anything after the number, trailing spaces included, rejects it. strtod is then given the text
  // from the sign onward.
  if (i != s.size()) return std::nullopt;
  return std::strtod(std::string(s.substr(inicio)).c_str(), nullptr);
}

}  // namespace

std::optional<std::uint32_t> lerJanela(std::string_view texto) {
  std::string t = common::trimSpaces(texto);
  int base = 10;
  // The size test above two leaves a bare "0x" unstripped, so its "x" fails the digit check.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    t.erase(0, 2);
    base = 16;
  }
  // Ten characters cover 4294967295 in decimal; larger ten-digit values, and long hex ones, are
  // caught by the 32-bit check below.
  if (t.empty() || t.size() > 10) return std::nullopt;
  for (char ch : t)
    if (!(isDigit(ch) || (base == 16 && std::isxdigit(static_cast<unsigned char>(ch))))) return std::nullopt;
  const unsigned long long v = std::strtoull(t.c_str(), nullptr, base);
  if (v == 0 || v > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

std::string notaJanelaInvalida(std::string_view origem, std::string_view valor) {
  return std::string(textos::kNotaJanelaInvalida) + std::string(origem) + ": \"" + std::string(valor) + "\" " +
         textos::kComoEscreverJanela;
}

std::int32_t ObterJanelaPai(std::string_view text) {
  const std::string t = common::trimSpaces(text);
  // The longest suffix is tried first. For "/p 1234", the whole line fails, then " 1234" reads as
  // 1234 because leading spaces are allowed. An empty text skips the loop and gives 0.
  for (std::size_t n = t.size(); n >= 1; --n) {
    const auto v = lerNumero(std::string_view(t).substr(t.size() - n));
    if (!v) continue;
    const double r = common::roundHalfEven(*v);
    // A value outside 32 bits returns 0 at once instead of trying a shorter suffix.
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(r);
  }
  return 0;
}

std::string normalizarLinha(std::string_view linha) {
  return common::lowerCp1252(common::trimSpaces(linha));
}

void aplicar(const Opcoes& o, Configuracao& c) {
  if (o.Velocidade) c.Velocidade = *o.Velocidade;
  if (o.Quantidade) c.Quantidade = *o.Quantidade;
  if (o.Forma) c.Forma = *o.Forma;
  if (o.MultiplasFormas) c.MultiplasFormas = *o.MultiplasFormas;
  if (o.CorForma) c.CorForma = *o.CorForma;
  if (o.LimparAoIniciar) c.LimparAoIniciar = *o.LimparAoIniciar;
}

bool linhaDeHospede(std::string_view linhaBruta, std::string_view xscreensaverWindow) {
  const std::string linha = normalizarLinha(linhaBruta);
  // An empty line counts as a daemon line only when XSCREENSAVER_WINDOW holds something other than
  // spaces.
  if (linha.empty()) return !common::trimSpaces(xscreensaverWindow).empty();
  return linha[0] == '-';
}

namespace {

// Splits on spaces only, and runs of spaces give no empty words.
std::vector<std::string> palavras(std::string_view linha) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < linha.size()) {
    while (i < linha.size() && linha[i] == ' ') ++i;
    const std::size_t inicio = i;
    while (i < linha.size() && linha[i] != ' ') ++i;
    if (i > inicio) r.emplace_back(linha.substr(inicio, i - inicio));
  }
  return r;
}

std::optional<long> inteiroEntre(const std::string& t, long minimo, long maximo) {
  // A leading digit is required, which rejects the signs and spaces strtol would accept; errno
  // catches overflow of long.
  if (t.empty() || !isDigit(t[0])) return std::nullopt;
  char* fim = nullptr;
  errno = 0;
  const long v = std::strtol(t.c_str(), &fim, 10);
  if (errno != 0 || *fim != '\0' || v < minimo || v > maximo) return std::nullopt;
  return v;
}

// "RRGGBB", with or without "#" or "0x" in front, as 0x00BBGGRR.
std::optional<std::int32_t> corRgb(std::string t) {
  if (t.starts_with('#')) t.erase(0, 1);
  else if (t.starts_with("0x")) t.erase(0, 2);
  // Only lower-case hex letters are accepted, which fits a line already lowered by
  // normalizarLinha.
  if (t.size() != 6) return std::nullopt;
  for (char ch : t)
    if (!isDigit(ch) && (ch < 'a' || ch > 'f')) return std::nullopt;
  const long v = std::strtol(t.c_str(), nullptr, 16);
  const std::int32_t r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
  // "ff8000" gives r 0xFF, g 0x80 and b 0, so the result is 0x000080FF.
  return r | (g << 8) | (b << 16);
}

Comando linhaDoHospede(const std::vector<std::string>& args, std::string_view xscreensaverWindow) {
  Comando c;
  bool raiz = false, janelaDada = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string original = args[i];
    std::string nome = original;
    std::optional<std::string> valor;
    // Splits "--cor=ff0000" into a name and a value; proximo then returns that value instead of
    // taking the next argument.
    if (const auto eq = nome.find('='); eq != std::string::npos) {
      valor = nome.substr(eq + 1);
      nome.erase(eq);
    }
    // Removes one dash of two, so "--root" and "-root" compare equal.
    if (nome.starts_with("--")) nome.erase(0, 1);
    const auto proximo = [&]() -> std::string {
      if (valor) return *valor;
      // Advancing i makes the outer loop skip the value consumed here. With no next argument the
      // value is empty and is reported as missing.
      if (i + 1 < args.size()) return args[++i];
      return {};
    };
    const auto invalido = [&](const std::string& v) {
      c.erros.push_back(v.empty() ? textos::kFaltaValor + std::string("-") + nome
                                  : textos::kValorInvalido + std::string("-") + nome + ": \"" + v + "\"");
    };
    if (nome == "-root") {
      raiz = true;
    } else if (nome == "-help") {
      c.ajuda = true;
    } else if (nome == "-version") {
      c.versao = true;
    } else if (nome == "-window-id") {
      janelaDada = true;
      const std::string v = proximo();
      // An empty value is reported as missing, and any other unusable id gets the window note.
      // janelaDada is set either way, so the mode is JanelaHospede even after an error.
      if (const auto j = lerJanela(v)) c.janela = *j;
      else if (v.empty()) invalido(v);
      else c.erros.push_back(notaJanelaInvalida("--window-id", v));
    } else if (nome == "-velocidade" || nome == "-quantidade" || nome == "-forma") {
      const std::string v = proximo();
      // Ranges: velocidade 1-99, quantidade 1-kMaxQuantidade, forma 0-6.
      const long maximo = nome == "-velocidade" ? 99 : nome == "-quantidade" ? kMaxQuantidade : kFormas - 1;
      const auto n = inteiroEntre(v, nome == "-forma" ? 0 : 1, maximo);
      if (!n) invalido(v);
      else if (nome == "-velocidade") c.opcoes.Velocidade = static_cast<std::int16_t>(*n);
      else if (nome == "-quantidade") c.opcoes.Quantidade = static_cast<std::uint8_t>(*n);
      else {
        // One shape named: not the changing shapes.
        c.opcoes.Forma = static_cast<std::uint8_t>(*n);
        c.opcoes.MultiplasFormas = common::kFalse;
      }
    } else if (nome == "-cor") {
      const std::string v = proximo();
      if (const auto cor = corRgb(v)) c.opcoes.CorForma = *cor;
      else invalido(v);
    } else if (nome == "-multiplas-cores") {
      c.opcoes.CorForma = -1;
    } else if (nome == "-multiplas-formas") {
      c.opcoes.MultiplasFormas = common::kTrue;
    } else if (nome == "-limpar") {
      c.opcoes.LimparAoIniciar = common::kTrue;
    } else if (nome == "-nao-limpar") {
      c.opcoes.LimparAoIniciar = common::kFalse;
    } else {
      c.erros.push_back(textos::kOpcaoDesconhecida + original);
    }
  }
  // --window-id wins over --root and over XSCREENSAVER_WINDOW. With none of the three, the mode
  // stays Nenhum.
  if (janelaDada) {
    c.modo = Modo::JanelaHospede;
  } else if (raiz || !common::trimSpaces(xscreensaverWindow).empty()) {
    c.modo = Modo::Raiz;
    if (!common::trimSpaces(xscreensaverWindow).empty()) {
      // A bad environment value leaves janela at 0 and sets janelaInvalida for the caller to
      // report.
      if (const auto j = lerJanela(xscreensaverWindow)) c.janela = *j;
      else c.janelaInvalida = notaJanelaInvalida("XSCREENSAVER_WINDOW", xscreensaverWindow);
    }
  }
  return c;
}

}  // namespace

Comando interpretarLinha(const std::string& linha, std::string_view xscreensaverWindow) {
  // An empty line also goes to the daemon parser, which then has no words and takes its mode from
  // XSCREENSAVER_WINDOW alone.
  if (linha.empty() || linha[0] == '-') return linhaDoHospede(palavras(linha), xscreensaverWindow);
  // Only the first two characters decide, so "/s" followed by anything still saves. Any other key
  // leaves Modo::Nenhum.
  const std::string_view chave = std::string_view(linha).substr(0, 2);
  Comando c;
  if (chave == "/s") c.modo = Modo::Salvar;
  if (chave == "/c") c.modo = Modo::Configurar;
  if (chave == "/p") {
    const std::int32_t h = ObterJanelaPai(linha);
    c.modo = Modo::Preview;
    // A host of 0 or below becomes 0.
    c.janela = h > 0 ? static_cast<std::uint32_t>(h) : 0u;
  }
  return c;
}

std::string LocalizarWindows(const std::vector<std::filesystem::path>& candidatas) {
  std::error_code ec;
  for (const auto& p : candidatas) {
    // An error from is_directory counts as not found, and the next candidate is tried.
    if (std::filesystem::is_directory(p, ec)) return p.string();
  }
  return {};
}

std::vector<std::filesystem::path> pastasDeProtetores() {
  return {"/usr/libexec/xscreensaver", "/usr/lib/xscreensaver", "/usr/lib64/xscreensaver"};
}

Comando decidirModo(std::string_view linhaBruta, const std::string& pastaPrograma,
                    const std::string& pastaWindows, common::IDialogs& dialogs,
                    std::string_view xscreensaverWindow) {
  std::string linha = normalizarLinha(linhaBruta);
  // linhaDeHospede of an empty line is true only when XSCREENSAVER_WINDOW is set, so a daemon run
  // is never asked.
  if (linha.empty() && !linhaDeHospede(linha, xscreensaverWindow)) {
    // The paths are compared as strings, so they match only when written the same way.
    if (pastaPrograma == pastaWindows) {
      linha = "/c";
    } else {
      const auto r = dialogs.message(textos::kPerguntaConfigurar, textos::kTituloProtetor,
                                     common::Icon::Question, common::Buttons::YesNo);
      // Any answer other than Yes runs the saver with "/s".
      linha = r == common::Answer::Yes ? "/c" : "/s";
    }
  }
  return interpretarLinha(linha, xscreensaverWindow);
}

}  // namespace brelmo
