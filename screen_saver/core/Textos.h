/*
 * Holds every user-visible string as a named constant in brelmo::textos, with no logic of its own.
 * Most are constexpr C strings. The three error prefixes are std::string instead, so a caller can
 * append the offending option or value with a plain +.
 */
#pragma once
// Every text the screen saver shows, kept together.
#include <string>

namespace brelmo::textos {

// This is the question asked when the program starts with no argument, as the usage text
// describes.
inline constexpr const char* kPerguntaConfigurar = "Configurar o Protetor de Tela ?";
inline constexpr const char* kTituloProtetor = "Protetor de Tela";
// The string ends in \r, the same line break that kTextoAutor uses between its lines.
inline constexpr const char* kErroGravarConfiguracao =
    "Não foi possível gravar o arquivo de configuração do protetor de tela:\r";
// Under a screen-saver daemon nothing is shown: these go to standard error.
inline constexpr const char* kAvisoSemJanela =
    "nenhuma janela onde desenhar (use --root, --window-id N ou XSCREENSAVER_WINDOW)";
// It ends with a space, so it reads as a prefix for the rejected window value.
inline constexpr const char* kNotaJanelaInvalida = "janela inválida em ";
// Both examples are the same window: 0x1a00007 is 26 × 1048576 + 7 = 27262983 in decimal.
inline constexpr const char* kComoEscreverJanela =
    "(escreva o número da janela em decimal, como 27262983, ou em hexadecimal com 0x, como 0x1a00007)";
inline constexpr const char* kAvisoSemWayland =
    "o suporte do Qt ao Wayland (pacote qt6-wayland) não está instalado: o protetor roda no Xwayland e "
    "pode não receber o teclado";

// The command line's manners: --help, --version and mistakes on the line.
inline const std::string kOpcaoDesconhecida = "opção desconhecida: ";
// These are std::string so that kValorInvalido + nome builds a message directly; with a const
// char*, the + would be pointer arithmetic.
inline const std::string kValorInvalido = "valor inválido para ";
inline const std::string kFaltaValor = "falta o valor de ";
// This hint follows a mistake on the command line.
inline constexpr const char* kDicaUso = "Use \"brelmo --help\" para ver as opções.";
inline constexpr const char* kVersao = "Brelmo 1.0.0";
// The raw literal keeps quotes, backslashes and leading spaces verbatim. The ranges and defaults
// it states are text only: speed 1 to 99 (default 98), 1 to 50 shapes, and shape 0 to 6 for the
// seven strip cells. Nothing here enforces them, so they must be kept in step with the option
// parsing by hand.
inline constexpr const char* kUso = R"(Uso: brelmo [/s | /c | /p JANELA]
  ou: brelmo --root | --window-id JANELA [OPÇÕES]
  ou: brelmo --help | --version
Protetor de tela: formas coloridas passeiam sobre a tela e deixam rastros.

Modos (os mesmos que o Windows passa a um protetor de tela):
  /s                 mostra o protetor em tela cheia, em cada monitor; uma tecla,
                     um clique ou um movimento do mouse o encerra
  /c                 abre as configurações (gravadas em ~/.config/brelmo/Brelmo.QZx)
  /p JANELA          mostra a prévia dentro da janela X indicada
  sem argumento      pergunta se você quer configurar o protetor

Sob o xscreensaver (X11), uma cópia por monitor:
  --root             desenha na janela de XSCREENSAVER_WINDOW, ou na janela raiz
  --window-id JANELA desenha dentro da janela indicada (decimal, ou hexadecimal com 0x)
  --velocidade N     de 1 a 99 (padrão: 98)
  --quantidade N     quantas formas, de 1 a 50 (padrão: 1)
  --forma N          uma forma só, de 0 a 6 (padrão: 0, círculo)
  --multiplas-formas a forma muda de vez em quando
  --cor RRGGBB       uma cor só, em hexadecimal (por exemplo FF8000)
  --multiplas-cores  a cor muda de vez em quando (padrão)
  --limpar           começa sobre a tela preta
  --nao-limpar       começa sobre a foto da tela, se o xscreensaver permitir (padrão)
Com --root ou --window-id o arquivo de configuração não é lido: vale o que a linha diz,
e o que ela não diz fica no padrão. A foto da tela só aparece com "grabDesktopImages"
ligado no ~/.xscreensaver (ou em /etc/X11/app-defaults/XScreenSaver).

Outras opções:
  --help             mostra esta ajuda e sai
  --version          mostra a versão e sai

Numa sessão Wayland, /s e /c abrem direto no Wayland (/s sobre a tela preta); nada
inicia o protetor sozinho ali: use uma ferramenta como o swayidle, por exemplo
  swayidle -w timeout 600 'brelmo /s'
)";

// In the labels below, & marks the next letter as the keyboard mnemonic that Qt shows underlined;
// the & itself is not displayed.
inline constexpr const char* kTituloConfig = "Configurar Proteção de Tela - Zurpa";
inline constexpr const char* kFrameCor = "Cor:";
inline constexpr const char* kMultiplasCores = "&Múltiplas cores";
inline constexpr const char* kDicaCor = "Clique aqui para selecionar uma cor";
inline constexpr const char* kVelocidade = "Velocidade:";
inline constexpr const char* kQuantidade = "Quantidade:";
inline constexpr const char* kMultiplasFormas = "Múltiplas &formas";
// These buttons step backwards and forwards through the shapes, as the help page describes.
inline constexpr const char* kAnterior = "<<";
inline constexpr const char* kProxima = ">>";
inline constexpr const char* kOk = "&Ok";
inline constexpr const char* kLimparTela = "&Limpar a tela ao iniciar";
inline constexpr const char* kCancelar = "&Cancelar";

// The caption and four credit lines shown in the preview.
inline constexpr const char* kCaptionPreview = "Preview";
inline constexpr const char* kCredito1 = "Quiro Zembalotte";
inline constexpr const char* kCredito2 = "Apresenta";
inline constexpr const char* kCredito3 = "Screen Saver Zurpa 2.0";
inline constexpr const char* kCredito4 = "07 de Abril de 1999";

// For the about box, \r breaks lines, so \r\r leaves a blank line between the title and the
// credits.
inline constexpr const char* kTituloAutor = "Autor";
inline constexpr const char* kTextoAutor =
    "Screen Saver Zurpa 2.0\r\rQuiro Zembalotte\r07 de Abril de 1999";

}  // namespace brelmo::textos
