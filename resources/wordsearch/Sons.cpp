// Tramalex's sound effects live in the resources of this library (see CMakeLists.txt).
namespace cacapalavras {
int sonsVersao() { return 1; }
}  // namespace cacapalavras
