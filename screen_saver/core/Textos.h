#pragma once
// Every text the screen saver shows, kept together.
#include <string>

namespace brelmo::textos {

inline constexpr const char* kPerguntaConfigurar = "Configurar o Protetor de Tela ?";
inline constexpr const char* kTituloProtetor = "Protetor de Tela";
inline constexpr const char* kErroGravarConfiguracao =
    "Não foi possível gravar o arquivo de configuração do protetor de tela:\r";
// Under a screen-saver daemon nothing is shown: these go to standard error.
inline const std::string kAvisoConfiguracaoRefeita =
    "arquivo de configuração ilegível, regravado com os valores padrão: ";
inline const std::string kAvisoConfiguracaoPadrao =
    "não foi possível ler nem gravar o arquivo de configuração; usando os valores padrão: ";
inline const std::string kAvisoOpcaoIgnorada = "opção ignorada: ";
inline constexpr const char* kAvisoSemJanela =
    "nenhuma janela onde desenhar (use --root, --window-id N ou XSCREENSAVER_WINDOW)";

inline constexpr const char* kTituloConfig = "Configurar Proteção de Tela - Zurpa";
inline constexpr const char* kFrameCor = "Cor:";
inline constexpr const char* kMultiplasCores = "&Múltiplas cores";
inline constexpr const char* kDicaCor = "Clique aqui para selecionar uma cor";
inline constexpr const char* kVelocidade = "Velocidade:";
inline constexpr const char* kQuantidade = "Quantidade:";
inline constexpr const char* kMultiplasFormas = "Múltiplas &formas";
inline constexpr const char* kAnterior = "<<";
inline constexpr const char* kProxima = ">>";
inline constexpr const char* kOk = "&Ok";
inline constexpr const char* kLimparTela = "&Limpar a tela ao iniciar";
inline constexpr const char* kCancelar = "&Cancelar";

inline constexpr const char* kCaptionPreview = "Preview";
inline constexpr const char* kCredito1 = "Quiro Zembalotte";
inline constexpr const char* kCredito2 = "Apresenta";
inline constexpr const char* kCredito3 = "Screen Saver Zurpa 2.0";
inline constexpr const char* kCredito4 = "07 de Abril de 1999";

inline constexpr const char* kTituloAutor = "Autor";
inline constexpr const char* kTextoAutor =
    "Screen Saver Zurpa 2.0\r\rQuiro Zembalotte\r07 de Abril de 1999";

}  // namespace brelmo::textos
