// On X11, Qt hands each window's picture to the X server through a shared-memory segment
// that it asks the server to make. The server only ever reads from it: Qt puts pictures from
// it and never has the server write into one. Qt still asks for a segment the server may
// write, and the server then maps it for writing, which makes its first read of every page
// dearer: for a maximised window, the first picture reached the screen 5 to 8 ms later than
// from a read-only mapping, in a start-up of about 100 ms.
//
// This program's own xcb_shm_create_segment therefore stands in front of libxcb-shm's (an
// executable comes first when the dynamic linker binds Qt's call; the link options in
// CMakeLists.txt export it) and passes the request on with the read-only flag set. The
// program's own memory mapping stays writable: Qt draws into it as before.
#include <dlfcn.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

using CriarSegmento = xcb_shm_create_segment_cookie_t (*)(xcb_connection_t*, xcb_shm_seg_t, uint32_t, uint8_t);

CriarSegmento criarSegmentoDaBiblioteca() {
  // Only code linked against libxcb-shm calls this, so the library is loaded and this only
  // takes another reference to it.
  void* biblioteca = dlopen("libxcb-shm.so.0", RTLD_LAZY);
  void* funcao = biblioteca ? dlsym(biblioteca, "xcb_shm_create_segment") : nullptr;
  if (!funcao) {
    std::fprintf(stderr, "libxcb-shm.so.0: xcb_shm_create_segment não encontrada\n");
    std::abort();
  }
  return reinterpret_cast<CriarSegmento>(funcao);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) xcb_shm_create_segment_cookie_t xcb_shm_create_segment(
    xcb_connection_t* conexao, xcb_shm_seg_t segmento, uint32_t tamanho, uint8_t /*somenteLeitura*/) {
  static const CriarSegmento criar = criarSegmentoDaBiblioteca();
  return criar(conexao, segmento, tamanho, 1);
}
