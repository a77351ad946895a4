// libcups brings GnuTLS into every filter, and GnuTLS's constructor sets up its whole TLS
// stack (system priorities, PKCS#11 modules, random generator) in every process before main()
// runs: a millisecond and some fifty page faults per job, though no filter speaks TLS through
// GnuTLS unasked. libcups calls gnutls_global_init() itself before it opens any connection
// (httpInitialize), and the network module's curl makes its HTTPS connections with OpenSSL, so
// nothing here relies on that constructor.
//
// This is GnuTLS's documented opt-out (GNUTLS_SKIP_GLOBAL_INIT in <gnutls/gnutls.h>): the
// library's weak _gnutls_global_init_skip() yields to this one, which the filter programs
// export (norvik_filter_program in filters/support/CMakeLists.txt).
extern "C" int _gnutls_global_init_skip(void);  // NOLINT(bugprone-reserved-identifier)
extern "C" int _gnutls_global_init_skip(void) { return 1; }  // NOLINT(bugprone-reserved-identifier)
