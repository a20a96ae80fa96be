#pragma once
// The texts of the word database editor and of the custom crossword editor (UTF-8). A
// carriage return is the line break inside a message.
namespace rovavevu::textos {

// Labels shared by both editors.
inline constexpr char kRotuloPalavra[] = "Palavra:";
inline constexpr char kRotuloDicaFacil[] = "Dica Fácil:";
inline constexpr char kRotuloDicaMedia[] = "Dica Média:";
inline constexpr char kRotuloDicaDificil[] = "Dica Difícil:";
inline constexpr char kBotaoSalvar[] = "&Salvar";
inline constexpr char kBotaoSair[] = "Sai&r";

// Word database editor.
inline constexpr char kTituloEditarPalavras[] = "Inserir, excluir, e alterar palavras";
inline constexpr char kExibirProxima[] = "Exi&bir proxima após salvar";
inline constexpr char kBotaoAnterior[] = "<<";
inline constexpr char kBotaoProxima[] = ">>";
inline constexpr char kBotaoExcluir[] = "E&xcluir";
inline constexpr char kBotaoNova[] = "&Nova";
inline constexpr char kConfirmaExclusao[] = "Confirma a exclusão ?";
inline constexpr char kTituloExcluirPalavra[] = "Excluir palavra";
inline constexpr char kFalhaLerBanco[] =
    "Não foi possível ler o arquivo de palavras.\r\rVerifique se o arquivo existe e se ele pode ser lido.";
// Followed by a blank line and the reason (common/TextosArquivos.h).
inline constexpr char kFalhaGravarBanco[] =
    "Não foi possível gravar o arquivo de palavras.\r\rA alteração não foi feita e o arquivo anterior foi "
    "mantido.";

// The record written into a database that holds no entry (plain ASCII, so the same bytes
// in UTF-8 and Windows-1252).
inline constexpr char kPadraoPalavra[] = "AUTOR";
inline constexpr char kPadraoFacil[] = "Quiro Zembalotte";
inline constexpr char kPadraoMedia[] = "Criador do Palavras-Rovavevu";
inline constexpr char kPadraoAoAbrir[] = "Novembro de 1998";
inline constexpr char kPadraoAoReorganizar[] = "Janeiro de 1998";

// Custom crossword editor.
inline constexpr char kTituloPersonalizar[] = "Palavras-Rovavevu 4.0 - Personalizar";
inline constexpr char kBotaoCriar[] = "&Criar";
inline constexpr char kBotaoAbrir[] = "A&brir";
inline constexpr char kBotaoNovo[] = "&Novo";
inline constexpr char kNomePersonalizado[] = "Personalizado";
inline constexpr char kMinimoDuasLetras[] = "As palavras devem conter no mínimo duas letras !";
inline constexpr char kTituloPalavras[] = "Palavras";
inline constexpr char kTituloSalvarPCP[] = "Salvar Palavras-Rovavevu Personalizado";
inline constexpr char kTituloAbrirPCP[] = "Abrir Palavras-Rovavevu Personalizado";
inline constexpr char kFiltroPCP[] = "Palavras-Rovavevu Personalizado (*.pcp)|*.pcp";
inline constexpr char kTituloAtencao[] = "Atenção";
inline constexpr char kNaoValido[] = "Não é um arquivo válido !";
inline constexpr char kApagarTodas[] = "Todas as palavras serão apagadas !\r\rVocê tem certeza ?";
inline constexpr char kFalhaLerPCP[] = "Não foi possível ler o arquivo.\r\rVerifique se ele existe e se pode ser lido.";

}  // namespace rovavevu::textos
