/*
 * Builds the cases of startup_refusals(), each pairing what the proxy sends back to a startup
 * packet and a tail for the connection string with the outcome and the message ending that are
 * expected. Most cases go through fatal(), which builds a FATAL error response with
 * Fault_proxy::error_response and leaves the tail empty. The fork failure is written out as a bare
 * refusal. The last two send a password request and add a tail under which libpq refuses the
 * session itself.
 */
#include "support/startup_refusals.hpp"

#include "support/fault_proxy.hpp"

namespace bc2pg::testing {

namespace {

using Outcome = Startup_refusal::Outcome;

Startup_refusal fatal(std::string name, const std::string& code, const std::string& message, Outcome outcome,
                      const std::string& detail = "") {
  // The expected text is "FATAL:  " and the message, so OutOfMemory expects "FATAL:  out of
  // memory".
  std::string text = "FATAL:  " + message;
  // A detail is added only when given, after one space on the same line: the NoConnectRight case
  // ends in " DETAIL:  User does not have CONNECT privilege."
  if (!detail.empty()) text += " DETAIL:  " + detail;
  // The tail stays empty, so these cases differ only in what the proxy answers.
  return {std::move(name), Fault_proxy::error_response(code, message, detail), "", outcome, text};
}

// A server's request for a password in the clear, which libpq answers only when it has one.
std::string password_request() { return std::string("R\0\0\0\x08\0\0\0\x03", 9); }

}  // namespace

std::vector<Startup_refusal> startup_refusals() {
  // Each name is what test output shows, through PrintTo. Here codes 57P01, 57P02, 57014, 53200,
  // 57P03 and XX000 are waited out, 53300 waits for a slot, and 28P01, 28000, 3D000, 42501 and
  // 55000 are refused.
  return {
      fatal("EndedByAnAdministrator", "57P01", "terminating connection due to administrator command",
            Outcome::waited_out),
      fatal("EndedByAnotherProcesssCrash", "57P02",
            "terminating connection because of crash of another server process", Outcome::waited_out,
            "The postmaster has commanded this server process to roll back the current transaction and "
            "exit, because another server process exited abnormally and possibly corrupted shared memory."),
      fatal("AuthenticationTimeout", "57014", "canceling authentication due to timeout", Outcome::waited_out),
      fatal("OutOfMemory", "53200", "out of memory", Outcome::waited_out),
      {"NoProcessForTheConnection",
       Fault_proxy::bare_refusal("could not fork new process for connection: Cannot allocate memory"), "",
       Outcome::waited_out, "could not fork new process for connection: Cannot allocate memory"},
      fatal("StartingUpInGerman", "57P03", "das Datenbanksystem startet", Outcome::waited_out),
      fatal("InRecoveryInGerman", "57P03", "das Datenbanksystem ist im Wiederherstellungsmodus",
            Outcome::waited_out),
      fatal("UnknownCode", "XX000", "a fault the program has never heard of", Outcome::waited_out),
      fatal("NoSlotsInGerman", "53300", "tut mir leid, schon zu viele Verbindungen",
            Outcome::slots_waited_for),
      fatal("WrongPassword", "28P01", R"(password authentication failed for user "bc2pg_etl")",
            Outcome::refused),
      fatal("WrongPasswordInGerman", "28P01",
            "Passwort-Authentifizierung für Benutzer »bc2pg_etl« fehlgeschlagen", Outcome::refused),
      fatal("NoAccessRuleInGerman", "28000",
            "kein pg_hba.conf-Eintrag für Host »127.0.0.1«, Benutzer »bc2pg_etl«, Datenbank »lager«, keine "
            "Verschlüsselung",
            Outcome::refused),
      fatal("NoSuchDatabaseInGerman", "3D000", "Datenbank »lager« existiert nicht", Outcome::refused),
      fatal("NoConnectRight", "42501", R"(permission denied for database "lager")", Outcome::refused,
            "User does not have CONNECT privilege."),
      fatal("DatabaseNotAcceptingConnections", "55000",
            R"(database "lager" is not currently accepting connections)", Outcome::refused),
      {"NoPasswordGiven", password_request(), " passfile=/nonexistent", Outcome::refused,
       "fe_sendauth: no password supplied"},
      {"SslRequiredAndNotOffered", password_request(), " sslmode=require", Outcome::refused,
       "server does not support SSL, but SSL was required"},
  };
}

}  // namespace bc2pg::testing
