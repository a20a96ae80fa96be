/*
 * Gathers every user-visible text of the game as UTF-8 literals in Portuguese. These include
 * window titles, dialog labels, confirmation and error messages, printing titles, the saved-board
 * signatures and the command-line help. Several of them must stay in step with other code. The
 * version text is compared byte for byte against saved files, the minimum of 30 words matches
 * kPalavras, and the sizes in a tooltip match the grid constants.
 */
#pragma once
// Every text Tramalex shows, in one place (UTF-8). A carriage return is the line break
// inside a message; two make an empty line.
#include <string>

namespace cacapalavras::textos {

inline constexpr const char* kTituloPrograma = "Quiro Zembalotte - Caça-Palavras 2.0";
// Ends with an open bracket, so whatever follows it in the caption must supply the closing one.
inline constexpr const char* kPrefixoCaption = "Caça-Palavras 2.0 [";
inline constexpr const char* kTituloAdverte = "Quiro Zembalotte adverte";
inline constexpr const char* kErroInesperado = "Ocorreu um erro inesperado !";
inline constexpr const char* kTituloInicializacao = "Inicialização";
// Starts with the same sentence as kErroInesperado. The spaces after the empty line indent the
// second paragraph.
inline constexpr const char* kDiscoCheio =
    "Ocorreu um erro inesperado !\r\r          Verifique se o disco está cheio, ou se está protegido contra gravação !";

// Word lists
inline constexpr const char* kAssinaturaCP = " Quiro Zembalotte - Caça-Palavras 2.0 - Arquivo de Palavras";
// The same marker that Estado::ArquivoPalavras holds when every word list is chosen, so the two
// must stay identical.
inline constexpr const char* kTodos = "<< Todos >>";

// Creation dialog
inline constexpr const char* kCaptionCriarNovo = "Criar Caça-Palavras 2.0";
inline constexpr const char* kArquivoLabel = "Arquivo:";
inline constexpr const char* kExpandir = "&Expandir Caça-Palavras";
// The two sizes are kColunasNormal x kLinhasNormal and kColunasGrade x kLinhasGrade. Change them
// together with those constants.
inline constexpr const char* kTooltipExpandir = "Tamanho do Caça-Palavras (18 x 20 ou 22 x 25)";
inline constexpr const char* kNivel = "Nível do Jogo:";
inline constexpr const char* kFacil = "&Fácil";
inline constexpr const char* kMedio = "&Médio";
inline constexpr const char* kDificil = "&Difícil";
inline constexpr const char* kIniciar = "&Iniciar";
inline constexpr const char* kCancelar = "&Cancelar";
// Names the word-list extension in upper case, as it is written elsewhere in these texts.
inline constexpr const char* kSemArquivoCP =
    "É impossível criar o Caça-Palavras sem o arquivo de palavras. (*.CP)";
// The "30" is kPalavras. The message is only correct while that constant stays at 30.
inline constexpr const char* kPoucasPalavras =
    "Não existem palavras suficientes !\r\rOs arquivos selecionados devem conter no mínimo 30 palavras.";

// End of game
inline constexpr const char* kParabens = "Meus parabéns !";
// These ranking messages are repeated word for word in the help page's table, next to their minute
// ranges.
inline constexpr const char* kMuitoBom = "Muito bom !";
inline constexpr const char* kBom = "Bom !";
inline constexpr const char* kRegular = "Regular !";
inline constexpr const char* kAntesTarde = "Antes tarde do que nunca !";
inline constexpr const char* kDigiteNome = "Digite seu nome aqui:";

// Hints, give-up, restart
inline constexpr const char* kTituloDica = "Exibir dica";
inline constexpr const char* kTituloDesistir = "Desistir";
inline constexpr const char* kVerSolucao = "Você deseja ver a solução do jogo ?";
inline constexpr const char* kTituloReiniciar = "Caça-Palavras 2.0";
// Asks before the same grid is restarted. kTituloReiniciar is its title.
inline constexpr const char* kReinicializar = "Você realmente deseja reinicializar este caça-palavras ?";

// Saved boards
inline constexpr const char* kCabecalhoCP2 = "Quiro Zembalotte - Caça-Palavras 1.0 ~ 2.0";
// decodificarCP2 compares the bytes of a file with the Windows-1252 form of this text. Editing it,
// or the header that begins with it, stops saved boards from opening.
inline constexpr const char* kVersaoCP2 = "Quiro Zembalotte - Caça-Palavras 1.0";
inline constexpr const char* kArquivoInvalido = "Arquivo inválido !";
inline constexpr const char* kArquivoDanificado =
    "Ocorreu um erro inesperado !\r\rProvavelmente o arquivo está danificado.\r\rSe o problema persistir, reinstale o aplicativo.";
// Pairs of description and pattern separated by vertical bars. The open dialog offers both
// extensions, while the save filter offers only *.cp2.
inline constexpr const char* kFiltroAbrir =
    "QZ Caça-Palavras 1.0 (*.cp1)|*.cp1|QZ Caça-Palavras 2.0 (*.cp2)|*.cp2";
inline constexpr const char* kFiltroSalvar = "QZ Caça-Palavras 2.0 (*.cp2)|*.cp2";
inline constexpr const char* kTituloAbrirDlg = "Abrir Caça-Palavras 2.0";
inline constexpr const char* kTituloSalvarDlg = "Salvar Caça-Palavras 2.0";
// Followed by a blank line and the reason (common/TextosArquivos.h).
inline constexpr const char* kFalhaGravacao = "Não foi possível gravar o arquivo.";
// Like kFalhaGravacao, this is a first line that a reason follows.
inline constexpr const char* kFalhaExclusao = "Não foi possível excluir o arquivo.";

// Main window
inline constexpr const char* kSalvarAlteracoes = "Você deseja salvar as alterações ?";
inline constexpr const char* kTituloNovo = "Novo";
inline constexpr const char* kTituloSalvarAlteracoes = "Salvar Alterações";
inline constexpr const char* kTituloFechar = "Fechar";
inline constexpr const char* kTituloSair = "Sair do Caça-Palavras 2.0";
inline constexpr const char* kTituloAbrir = "Abrir";
// Shown when a requested file cannot be found, for example one picked from the recent list.
inline constexpr const char* kNaoLocalizado = "Não foi possível localizar o arquivo solicitado !";
inline constexpr const char* kTituloSom = "Som";
// Prompt of the minutes input, under the sound title shown just above.
inline constexpr const char* kInformeMinutos = "Informe os minutos:";
inline constexpr const char* kAutor = "Quiro Zembalotte";

// Word-list editor
inline constexpr const char* kCaptionEditar = "Inserir e Excluir Palavras";
inline constexpr const char* kPalavraLabel = "Palavra:";
inline constexpr const char* kPalavrasLabel = "Palavras:";
inline constexpr const char* kSalvarPalavra = "&Salvar";
inline constexpr const char* kExcluir = "&Excluir";
inline constexpr const char* kSairEditor = "Sai&r";
inline constexpr const char* kTituloExcluirPalavra = "Excluir Palavra";
inline constexpr const char* kConfirmaExclusao = "Confirma a exclusão ?";
inline constexpr const char* kTituloSalvarArquivo = "Salvar Arquivo";
inline constexpr const char* kTituloArquivoVazio = "Arquivo Vazio";
// Warns that saving an emptied list deletes its file. kVazioImpossivel covers a new list that has
// no words.
inline constexpr const char* kVazioExcluido = "O arquivo vazio será excluido !";
inline constexpr const char* kVazioImpossivel = "É impossível criar um arquivo vazio !";
inline constexpr const char* kTituloSalvar = "Salvar";
// Two paragraphs separated by an empty line. The second lists the characters a list name may not
// contain.
inline constexpr const char* kNomeListaInvalido =
    "Nome de arquivo inválido !\r\rO nome não pode conter barras, dois-pontos nem caracteres de controle.";

// Display settings dialogs
inline constexpr const char* kCaptionConfigurar = "Configurar Caça-Palavras 2.0";
inline constexpr const char* kCaptionConfigurarLinha = "Configurar linha do mouse";
inline constexpr const char* kBordas = "Bordas:";
inline constexpr const char* kOcultar = "&Ocultar";
inline constexpr const char* kGrades = "&Grades";
inline constexpr const char* kCorDaLinha = "Cor &da linha";
inline constexpr const char* kCorDoFundo = "Cor do &fundo";
inline constexpr const char* kExemplo = "Exemplo:";
inline constexpr const char* kFonte = "Fonte:";
inline constexpr const char* kNegrito = "&Negrito";
inline constexpr const char* k3D = "3&D";
inline constexpr const char* kCor = "&Co&r";
inline constexpr const char* kSolucao = "&Solução";
inline constexpr const char* kPadrao = "&Padrão";
inline constexpr const char* kAplicar = "&Aplicar";
inline constexpr const char* kCores = "Cores:";
inline constexpr const char* kBotoes = "&Botões";
inline constexpr const char* kFonteBotao = "&Fonte";
// Hint for the "Padrão" control: a double click shows the default settings.
inline constexpr const char* kTooltipPadrao = "Clique duas vezes para exibir o padrão";
inline constexpr const char* kEspessura = "Espessura da linha";
// kFina and kGrossa are the two choices for EspessuraLinhaMouse in the mouse-line dialog.
inline constexpr const char* kFina = "&Fina";
inline constexpr const char* kGrossa = "&Grossa";
inline constexpr const char* kCorLinhaMouse = "C&or";

// Printing
inline constexpr const char* kTituloImpressoFacil = "QZ - Caça-Palavras 2.0 (Fácil)";
// One printed title for each game level: easy, medium and hard.
inline constexpr const char* kTituloImpressoMedio = "QZ - Caça-Palavras 2.0 (Médio)";
inline constexpr const char* kTituloImpressoDificil = "QZ - Caça-Palavras 2.0 (Difícil)";
inline constexpr const char* kCabecalhoPalavras = "Palavras";
inline constexpr const char* kCabecalhoSolucao = "Solução";
inline constexpr const char* kTituloImpressora = "Impressora";
// The list row of "Folhas para a turma...".
inline constexpr const char* kListasFolhas = "&Listas:";
// The mnemonics t and o keep these two buttons apart from each other.
inline constexpr const char* kMarcarTodas = "Marcar &todas";
inline constexpr const char* kDesmarcarTodas = "Desmarcar t&odas";
// The name the PDF file dialogs offer.
inline constexpr const char* kNomePdf = "Caca-Palavras.pdf";
// The name is inserted between the quotes exactly as given. It should be UTF-8 like every other
// text here.
inline std::string listaInexistente(const std::string& nome) {
  return "A lista de palavras '" + nome + "' não existe.";
}

// The command line (a terminal, not a window: plain line feeds).
inline constexpr const char* kUsoLinha =
    "Uso: tramalex [OPÇÃO]\n"
    "  ou: tramalex --pdf ARQUIVO [OPÇÃO DAS FOLHAS]...\n"
    "Caça-palavras: 30 palavras das suas listas escondidas numa grade de letras. Sem opções,\n"
    "abre o jogo (ou traz para a frente o jogo já aberto).\n"
    "\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "      --version  mostra a versão e sai\n"
    "\n"
    "Folhas de exercício em PDF, sem abrir a janela (nem precisar de tela):\n"
    "      --pdf ARQUIVO          grava as folhas no ARQUIVO\n"
    "      --quantidade N         quantos caça-palavras diferentes, de 1 a 100 (padrão: 1)\n"
    "      --lista NOME           usa a lista NOME; repita para juntar várias (padrão: todas)\n"
    "      --tamanho normal|expandido\n"
    "                             grade de 18 x 20 ou de 22 x 25 letras (padrão: normal)\n"
    "      --nivel facil|medio|dificil\n"
    "                             as direções das palavras (padrão: medio)\n"
    "      --semente N            a mesma semente dá as mesmas folhas (padrão: sorteada)\n"
    "      --gabarito             acrescenta os gabaritos, numerados, depois das folhas\n"
    "\n"
    "Os tabuleiros salvos (*.cp2, *.cp1) se abrem pelo menu Arquivo do jogo.\n"
    "Configurações em ~/.config/tramalex/; listas de palavras (*.CP), recordes e tabuleiros\n"
    "recentes em ~/.local/share/tramalex/.\n"
    "\n"
    "Saída: 0 quando tudo correu bem, 1 quando o jogo não pôde abrir (sem tela gráfica, por\n"
    "exemplo) ou as folhas não puderam ser gravadas, 2 quando a linha de comando está errada.\n"
    "Manual completo: man tramalex\n";
// Short credit line shown for the version request.
inline constexpr const char* kSobreVersao = "Caça-Palavras 2.0, de Quiro Zembalotte.";

}  // namespace cacapalavras::textos
