#!/usr/bin/env python3
"""Confere palavras.txt enquanto se escreve: campos, bytes, caracteres, repetições,
dica que entrega a resposta e, se o programa hunspell existir, a ortografia pt-BR
(com a lista de nomes próprios ao lado da fonte; a palavra composta por hífen
sai em partes aqui, mas o teste de ortografia a confere inteira). Uso:

    resources/crossword/tools/conferir_palavras.py [palavras.txt] [--mistura]

Sai com 1 quando há problema; --mistura mostra as palavras por número de letras.
"""
import os
import re
import shutil
import subprocess
import sys
import unicodedata
from collections import Counter

AQUI = os.path.dirname(os.path.abspath(__file__))
FONTE = os.path.join(AQUI, "..", "palavras.txt")
NOMES = os.path.join(AQUI, "..", "nomes-proprios.txt")
LETRAS = set(range(65, 91)) | set(range(192, 198)) | set(range(199, 208)) | set(range(210, 215)) | set(range(217, 221))


def dobrar(texto):
    """Maiúsculas sem acentos, como o jogo compara (só os acentos de Windows-1252)."""
    saida = []
    for ch in texto.upper():
        base = unicodedata.normalize("NFD", ch)[0] if ch in "ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ" else ch
        saida.append(base)
    return "".join(saida)


def ler_nomes():
    if not os.path.exists(NOMES):
        return set()
    with open(NOMES, encoding="utf-8") as f:
        return {l.strip() for l in f if l.strip() and not l.startswith("#")}


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    caminho = args[0] if args else FONTE
    problemas = []
    vistas = {}
    entradas = []
    with open(caminho, encoding="utf-8") as f:
        for n, linha in enumerate(f, 1):
            linha = linha.rstrip("\n")
            if not linha.strip() or linha.startswith("#"):
                continue
            campos = [c.strip() for c in linha.split("|")]
            if len(campos) != 4:
                problemas.append(f"{n}: esperados 4 campos: {linha}")
                continue
            palavra = campos[0]
            try:
                bytes_ = [c.encode("cp1252") for c in campos]
            except UnicodeEncodeError as e:
                problemas.append(f"{n}: fora de Windows-1252: {e}")
                continue
            if not (3 <= len(bytes_[0]) <= 16) or any(b not in LETRAS for b in bytes_[0]):
                problemas.append(f"{n}: palavra inválida: {palavra}")
            chave = dobrar(palavra)
            if chave in vistas:
                problemas.append(f"{n}: {palavra} repete a linha {vistas[chave]}")
            vistas[chave] = n
            for c, b in zip(campos[1:], bytes_[1:]):
                if not c or len(b) > 32:
                    problemas.append(f"{n}: dica vazia ou com {len(b)} bytes: {c}")
                if chave in dobrar(c):
                    problemas.append(f"{n}: a dica entrega {palavra}: {c}")
            if len({dobrar(c) for c in campos[1:]}) != 3:
                problemas.append(f"{n}: dicas iguais: {palavra}")
            entradas.append((n, campos))

    if shutil.which("hunspell"):
        nomes = ler_nomes()
        palavras_linha = {}
        for n, campos in entradas:
            for campo in campos:
                for w in re.findall(r"[^\W\d_]+(?:-[^\W\d_]+)*", campo):
                    palavras_linha.setdefault(w, n)
                    for parte in w.split("-"):
                        palavras_linha.setdefault(parte, n)
        todas = sorted(palavras_linha)
        saida = subprocess.run(["hunspell", "-d", "pt_BR", "-l"], input="\n".join(todas), capture_output=True,
                               text=True, encoding="utf-8").stdout.split()
        for w in sorted(set(saida)):
            if w not in nomes:
                problemas.append(f"{palavras_linha[w]}: hunspell não conhece: {w}")
    else:
        print("aviso: hunspell não instalado; ortografia não conferida", file=sys.stderr)

    for p in problemas:
        print(p)
    print(f"{len(entradas)} entradas, {len(problemas)} problemas", file=sys.stderr)
    if "--mistura" in sys.argv:
        mistura = Counter(len(c[0].encode("cp1252")) for _, c in entradas)
        for k in sorted(mistura):
            print(f"{k:2d} letras: {mistura[k]}", file=sys.stderr)
    return 1 if problemas else 0


if __name__ == "__main__":
    sys.exit(main())
