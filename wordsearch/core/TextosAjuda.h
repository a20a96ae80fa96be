/*
 * Holds the texts for screen readers and the HTML of the help page. Numbered placeholders such as
 * %1 are filled in the order of their numbers. The board describes itself with the "Descricao"
 * texts and announces events with the "Anuncio" texts. Rows are named with letters and columns
 * with numbers, as on the printed sheet. The help page repeats facts kept elsewhere: 30 words, the
 * key bindings, the hint penalties, the ranking messages and the data file names.
 */
#pragma once
// The "Como jogar" page (UTF-8 HTML) and what a screen reader says about the board. %1 is the folder of the settings and %2 that of the other files; the picture
// "exemplo" is a small board drawn by the game itself in the "Botões" style.
namespace cacapalavras::textos {

// Names and announcements for screen readers.
inline constexpr const char* kNomeTabuleiro = "Tabuleiro";
// Accessible name of the word list beside the board. Each found word in it adds kEncontrada.
inline constexpr const char* kNomeLista = "Lista de palavras";
inline constexpr const char* kNomeVirarPagina = "Próxima página das palavras";
// Appended to a found word when a screen reader reads the list.
inline constexpr const char* kEncontrada = "encontrada";
// What the board says of itself when it has the focus (%1: words still hidden).
inline constexpr const char* kDescricaoSemJogo = "Nenhum jogo. F2 começa um novo.";
inline constexpr const char* kDescricaoJogo =
    "Faltam %1 palavras. As setas movem o cursor; Espaço ou Enter marcam a primeira e a última letra.";
// Announcements. Cells are named as printed: "linha C, coluna 12".
inline constexpr const char* kAnuncioJogo = "Caça-palavras de %1 colunas e %2 linhas. Faltam %3 palavras.";
// %1 is the word just found.
inline constexpr const char* kAnuncioEncontrada = "Palavra encontrada: %1";
inline constexpr const char* kAnuncioFim = "Todas as palavras foram encontradas.";
// Announced after the solution is revealed. %1 is the count of words that are still hidden.
inline constexpr const char* kAnuncioReveladas = "Palavras reveladas. Faltam %1 palavras.";
inline constexpr const char* kAnuncioReiniciado = "Caça-palavras reiniciado. Faltam %1 palavras.";
// %1 is the row letter and %2 the column number of the first marked cell.
inline constexpr const char* kAnuncioInicio = "Marcação começa na linha %1, coluna %2.";
// %1 and %2 are the start row and column, and %3 and %4 the end row and column, of a marking that
// matched no word.
inline constexpr const char* kAnuncioNenhuma = "Nenhuma palavra da linha %1, coluna %2 à linha %3, coluna %4.";
inline constexpr const char* kAnuncioDesfeita = "Marcação desfeita.";
// %1 is the hinted word, %2 and %3 its first cell, and %4 and %5 its last cell.
inline constexpr const char* kAnuncioDica = "Dica: %1, da linha %2, coluna %3 à linha %4, coluna %5.";

// Title of the window that shows kAjudaComoJogar.
inline constexpr const char* kTituloAjuda = "Como jogar - Caça-Palavras";
// A raw string, so the quotes and line breaks go into the HTML unchanged. %1 receives the settings
// folder and %2 the folder of the lists, best times and recent files. The ranking table copies the
// texts of kParabens to kAntesTarde, so any change to those must be made here too.
inline constexpr const char* kAjudaComoJogar = R"(
<h2>Como jogar Caça-Palavras</h2>
<p>Cada jogo novo (<b>F2</b>) esconde 30 palavras, tiradas das suas listas de palavras, numa
grade de letras, em 2, 4 ou 8 direções conforme o nível escolhido (fácil, médio ou difícil).
O caderno, à direita, lista as palavras escondidas.</p>
<p align="center"><img src="exemplo"></p>
<h3>Marcando uma palavra</h3>
<ul>
<li><b>Com o mouse:</b> pressione o botão sobre a primeira letra da palavra, arraste a linha
até a última letra e solte.</li>
<li><b>Com o teclado:</b> mova o cursor com as <b>setas</b>, pressione <b>Espaço</b> ou
<b>Enter</b> na primeira letra, leve o cursor até a última letra e pressione <b>Espaço</b>
ou <b>Enter</b> de novo. <b>Esc</b> desfaz a marcação começada.</li>
</ul>
<p>A palavra só conta quando marcada da primeira para a última letra. Encontrada, ela fica
destacada na grade e riscada no caderno.</p>
<h3>Teclas</h3>
<table cellspacing="4">
<tr><td><b>Setas</b>, <b>Espaço</b>, <b>Enter</b>, <b>Esc</b></td><td>jogar pelo teclado</td></tr>
<tr><td><b>+</b></td><td>vira a página do caderno (ou clique no canto da página)</td></tr>
<tr><td><b>F2</b></td><td>novo jogo</td></tr>
<tr><td><b>Ctrl+S</b> / <b>Ctrl+P</b></td><td>salvar / imprimir</td></tr>
<tr><td><b>Ctrl+Shift+P</b></td><td>imprimir escolhendo a impressora e o papel, com prévia</td></tr>
<tr><td><b>F9</b></td><td>exibe uma dica</td></tr>
<tr><td><b>Ctrl++</b>, <b>Ctrl+-</b>, <b>Ctrl+0</b></td><td>aumenta, diminui ou restaura o tamanho da janela</td></tr>
<tr><td><b>F1</b></td><td>esta ajuda</td></tr>
</table>
<h3>Com leitor de tela</h3>
<p>O tabuleiro é lido como uma tabela: a casa do cursor diz a sua linha (uma letra, como na
folha impressa), a sua coluna (um número) e a sua letra, por exemplo <i>linha C, coluna 12:
Ã</i>. O caderno é uma lista com as 30 palavras, e as encontradas dizem <i>encontrada</i>. O
começo de uma marcação, cada palavra encontrada, uma marcação que não achou nada, a dica
(a palavra, com a primeira e a última casa) e cada jogo novo são anunciados.</p>
<h3>Dicas e penalidades</h3>
<p>O relógio corre desde o início do jogo. Cada dica acende, uma a uma, as letras de uma
palavra que falta e acrescenta 1, 2 ou 3 minutos ao seu tempo (fácil, médio, difícil).
"Desistir" mostra a solução ou fecha o jogo; "Reiniciar" recomeça a mesma grade.</p>
<h3>Classificação</h3>
<table cellspacing="4">
<tr><td>até 10 minutos</td><td>Meus parabéns !</td></tr>
<tr><td>11 a 25 minutos</td><td>Muito bom !</td></tr>
<tr><td>26 a 40 minutos</td><td>Bom !</td></tr>
<tr><td>41 a 60 minutos</td><td>Regular !</td></tr>
<tr><td>mais de 60 minutos</td><td>Antes tarde do que nunca !</td></tr>
</table>
<p>Quem terminar em menos tempo que o recorde do nível escolhido deixa o seu nome na tabela de
recordes.</p>
<h3>Onde ficam os arquivos</h3>
<p>Os jogos salvos (<b>*.cp2</b>) ficam onde você os salvar. A aparência da grade
(<b>TipoTela.CFG</b>) e o tamanho (<b>Tamanho.CFG</b>) ficam em:<br><b>%1</b></p>
<p>As listas de palavras (<b>*.CP</b>, editadas em "Editar › Palavras"), os recordes
(<b>Recordes.Dat</b>) e os últimos jogos abertos (<b>Recentes.Dat</b>) ficam em:<br><b>%2</b></p>
)";

}  // namespace cacapalavras::textos
