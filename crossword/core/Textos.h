/*
 * Holds the game's messages, captions and titles as constants, grouped by where they show: startup
 * and database errors, the generation dialog, the game window's questions and results, saved
 * games, printing, appearance, music and the terminal help. Several messages are built from two
 * constants with a number, name or path put between them, so each pair must change together.
 * Captions carry an ampersand before their access letter, and doubled carriage returns leave a
 * blank line in the message box.
 */
#pragma once
// Every text the crossword game shows, in one place (UTF-8). A carriage return is the
// line break inside a message.
namespace rovavevu::textos {

inline constexpr char kTituloAviso[] = "Quiro Zembalotte adverte";
inline constexpr char kTituloPrincipal[] = "Quiro Zembalotte - Palavras-Rovavevu 4.0";
inline constexpr char kPrefixoTituloArquivo[] = "Palavras-Rovavevu 4.0 [";
// Its two carriage returns leave a blank line before whatever text is appended to it.
inline constexpr char kImpossivelContinuar[] = "É impossível continuar !\r\r";
// The leading spaces indent the first line of the message.
inline constexpr char kBancoAusente[] =
    "          O arquivo de palavras não existe. Clique no menu 'Editar' e após em 'Palavras' para "
    "criar um novo arquivo, ou reinstale o aplicativo.";
// The minimum matches the 26 words every board holds.
inline constexpr char kBancoCurto[] = "O arquivo de palavras deve conter no mínimo 26 palavras.";
// For a database whose records could not be laid on a board at all.
inline constexpr char kBancoDanificado[] =
    "O arquivo de palavras está danificado: nenhuma palavra pôde ser colocada na cruzada. Clique no menu "
    "'Editar' e após em 'Palavras' para corrigi-lo, ou reinstale o aplicativo.";

// Title of the dialog shown while a board is being generated.
inline constexpr char kTituloCriando[] = "Criando Palavras-Rovavevu...";
inline constexpr char kCancelar[] = "&Cancelar";
inline constexpr char kFrameDificuldade[] = "Dificuldade do jogo:";
// The ampersand marks the letter used as the control's keyboard shortcut; kFacil, kMedio and
// kDificil are the three clue levels.
inline constexpr char kFacil[] = "&Fácil";
inline constexpr char kMedio[] = "&Médio";
inline constexpr char kDificil[] = "&Difícil";

}  // namespace rovavevu::textos

namespace rovavevu::textos {

// Same text as kPrefixoTituloArquivo; kSufixoTitulo closes the bracket it opens.
inline constexpr char kPrefixoTitulo[] = "Palavras-Rovavevu 4.0 [";
inline constexpr char kSufixoTitulo[] = "]";
inline constexpr char kErroInesperado[] = "Ocorreu um erro inesperado !";
inline constexpr char kTituloSom[] = "Som";
inline constexpr char kSalvarAlteracoes[] = "Você deseja salvar as alterações ?";
inline constexpr char kTituloNovo[] = "Novo";
inline constexpr char kTituloSalvarAlteracoes[] = "Salvar Alterações";
inline constexpr char kTituloCriarPersonalizado[] = "Criar Personalizado";
inline constexpr char kTituloSair[] = "Sair do Palavras-Rovavevu 4.0";

// Word entry.
inline constexpr char kPalavraIncorreta[] = "Palavra incorreta !\r\rTente novamente.";
inline constexpr char kTituloCurto[] = "Palavras-Rovavevu 4.0";
inline constexpr char kInformeMinutos[] = "Informe os minutos:";
inline constexpr char kTituloDesenvolvimento[] = "Quiro Zembalotte - Desenvolvimento";

// Help, solution, give-up, restart, completion.
inline constexpr char kSocorroAviso1[] = "Seu tempo será acrescido em ";
// Follows kSocorroAviso1 and the number of minutes added, as in "…acrescido em 3 minuto(s).".
inline constexpr char kSocorroAviso2[] =
    " minuto(s).\r\rVocê não será advertido novamente.\r\rVocê deseja realmente continuar ?";
inline constexpr char kSemEspacos[] = "Não existem espaços vazios !";
inline constexpr char kTituloSocorro[] = "Socorro";
// Follows a number of minutes and asks the player to confirm.
inline constexpr char kSolucaoAviso2[] = " minutos.\r\rVocê deseja realmente continuar ?";
inline constexpr char kTituloRespostas[] = "Solução - Palavras-Rovavevu";
inline constexpr char kTemCerteza[] = "Você tem certeza ?";
inline constexpr char kTituloDesistir[] = "Desistir";
inline constexpr char kReiniciarAviso[] = "Todas as palavras preenchidas serão apagadas !\r\rVocê deseja continuar ?";
inline constexpr char kTituloReiniciar[] = "Reiniciar";
// The finish time in minutes goes between this text and kMinutosPonto.
inline constexpr char kConcluiuEm[] = "Você concluiu as palavras-cruzadas em ";
inline constexpr char kMinutosPonto[] = " minutos.";
// Indexed by level 1..3, with an empty first entry so that Dificuldade can index it directly; a
// name goes before each text and the minutes after.
inline constexpr const char* kConcluiuModo[] = {
    "", " concluiu as palavras-cruzadas no modo 'Fácil' em ", " concluiu as palavras-cruzadas no modo 'Médio' em ",
    " concluiu as palavras-cruzadas no modo 'Difícil' em "};
inline constexpr char kDigiteNome[] = "Digite seu nome aqui:";
// Same words as the top rating returned by avaliacao, used here as a title.
inline constexpr char kTituloParabens[] = "Meus parabéns !";

// Saved games and the recent list.
inline constexpr char kFiltroQZC[] = "QZ Palavras-Rovavevu 4.0 (*.qzc)|*.qzc";
inline constexpr char kTituloSalvarQZC[] = "Salvar Palavras-Rovavevu 4.0";
inline constexpr char kTituloAbrirQZC[] = "Abrir Palavras-Rovavevu 4.0";
inline constexpr char kArquivoInvalido[] = "Arquivo inválido !";
inline constexpr char kVersaoAnterior[] =
    "Este arquivo foi salvo por uma versão anterior do Palavras-Rovavevu !\r\rClique em 'Salvar' para "
    "converte-lo para a versão atual.";
// Begins with the same sentence as kErroInesperado.
inline constexpr char kArquivoDanificado[] =
    "Ocorreu um erro inesperado !\r\rProvavelmente o arquivo está danificado.\r\rSe o problema persistir, "
    "reinstale o aplicativo.";
inline constexpr char kNaoLocalizado[] = "Não foi possível localizar o arquivo solicitado !";
inline constexpr char kTituloAbrir[] = "Abrir";
// Followed by a blank line and the reason (common/TextosArquivos.h).
inline constexpr char kFalhaGravar[] = "Não foi possível gravar o arquivo.";

}  // namespace rovavevu::textos

namespace rovavevu::textos {

// Printing and the clipboard.
inline constexpr char kTituloImpressora[] = "Impressora";
// Printed at the top of every clue page and answer key.
inline constexpr char kTituloImpressao[] = "QZ - Palavras-Rovavevu 4.0";
// Heading of the compact solution at the foot of a clue page.
inline constexpr char kSolucao[] = "Solução";
// Heading over the clue list; kRespostas takes its place on the key.
inline constexpr char kDicas[] = "Dicas";
// The heading of the answer key's word list, where the clues stand on the sheet.
inline constexpr char kRespostas[] = "Respostas";
// The level row of "Folhas para a turma...".
inline constexpr char kNivelDicas[] = "Nível das dicas:";
// The name the PDF file dialogs offer.
inline constexpr char kNomePdf[] = "Palavras-Rovavevu.pdf";

// The appearance dialog.
inline constexpr char kTituloAparencia[] = "Configurar Palavras-Rovavevu 4.0";
inline constexpr char kCorDoFundo[] = "Cor do &fundo";
inline constexpr char kAplicar[] = "&Aplicar";

// Background music and the folder dialog.
inline constexpr char kTituloMusica[] = "Música";
inline constexpr char kTituloMusicas[] = "Músicas";
// The folder path goes between kSemMusicas1 and kSemMusicas2.
inline constexpr char kSemMusicas1[] = "O diretório [ ";
inline constexpr char kSemMusicas2[] = " ] não contém músicas !";
inline constexpr char kTituloDlgMusicas[] = "Palavras-Rovavevu 4.0 - Músicas";
inline constexpr char kInformePasta[] = "Informe a pasta que contém músicas: (*.mid)";
inline constexpr char kDriveAtual[] = "Drive atual:";
inline constexpr char kEncontradas[] = "Encontradas: ";
// kEncontradas followed by a count of five zero digits.
inline constexpr char kEncontradasInicio[] = "Encontradas: 00000";
inline constexpr char kOk[] = "&Ok";
inline constexpr char kTituloDiretorioInvalido[] = "Diretório inválido";
inline constexpr char kTituloDiretorio[] = "Diretório";
inline constexpr char kUnidade[] = "Unidade ";
inline constexpr char kTituloUnidadeInvalida[] = "Unidade inválida";
inline constexpr char kTituloDrive[] = "Drive";

// The command line (a terminal, not a window: plain line feeds).
inline constexpr char kUsoLinha[] =
    "Uso: rovavevu [OPÇÃO]\n"
    "  ou: rovavevu --pdf ARQUIVO [OPÇÃO DAS FOLHAS]...\n"
    "Palavras cruzadas geradas na hora: 26 palavras do seu banco de palavras, com dicas em\n"
    "três níveis. Sem opções, abre o jogo (ou traz para a frente o jogo já aberto).\n"
    "\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "      --version  mostra a versão e sai\n"
    "\n"
    "Folhas de exercício em PDF, sem abrir a janela (nem precisar de tela):\n"
    "      --pdf ARQUIVO          grava as folhas no ARQUIVO\n"
    "      --quantidade N         quantas cruzadas diferentes, de 1 a 100 (padrão: 1)\n"
    "      --nivel facil|medio|dificil\n"
    "                             o nível das dicas impressas (padrão: medio)\n"
    "      --semente N            a mesma semente dá as mesmas folhas (padrão: sorteada)\n"
    "      --gabarito             acrescenta os gabaritos, numerados, depois das folhas\n"
    "\n"
    "Os jogos salvos (*.qzc) e as cruzadas personalizadas (*.pcp) se abrem pelos menus do jogo.\n"
    "Configurações em ~/.config/rovavevu/; banco de palavras, recordes e jogos recentes em\n"
    "~/.local/share/rovavevu/.\n"
    "\n"
    "Saída: 0 quando tudo correu bem, 1 quando o jogo não pôde abrir (sem tela gráfica, por\n"
    "exemplo) ou as folhas não puderam ser gravadas, 2 quando a linha de comando está errada.\n"
    "Manual completo: man rovavevu\n";
// Passed to the shared command-line handler as the version text.
inline constexpr char kSobreVersao[] = "Palavras-Rovavevu 4.0, de Quiro Zembalotte.";

}  // namespace rovavevu::textos
