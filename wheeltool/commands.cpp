#include "commands.h"

#include <algorithm>

namespace wheeltool {

namespace {

// Where a wheel is written: make, best and improve alike.
const std::vector<OptionSpec> writerOptions = {
    {{"-o", "--output"}, true}, {{"--format"}, true}, {{"--numbers"}, true}, {{"--game"}, true}, {{"--joker"}, true}};

// Where money is printed: verify and history.
const std::vector<OptionSpec> moneyOptions = {{{"--amounts"}, true}, {{"--price"}, true}};

const std::vector<OptionSpec> budgetOptions = {
    {{"--lei"}, true},  {{"--tickets"}, true}, {{"--numbers"}, true}, {{"--count"}, true},
    {{"--choose"}, false}, {{"--game"}, true}, {{"--price"}, true},   {{"--all"}, false},
    {{"--csv"}, false},   {{"--make"}, true},  {{"-o", "--output"}, true}, {{"--format"}, true},
    {{"--joker"}, true}};

std::vector<OptionSpec> with(std::vector<OptionSpec> first, const std::vector<OptionSpec>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

constexpr std::string_view conventions =
    "O optiune se da o singura data (-o si --output sunt aceeasi optiune),\n"
    "inainte sau dupa operanzi; valoarea ei urmeaza dupa un spatiu sau dupa =\n"
    "(la -o si lipita). Un -- singur incheie optiunile: ce urmeaza sunt\n"
    "operanzi, chiar daca incep cu -. Un FISIER (sau ISTORIC) - este intrarea\n"
    "standard; -o - este iesirea standard.\n"
    "Iesire: 0 reusita (la verify: garantia se respecta), 1 garantia nu se\n"
    "respecta, 2 argumente gresite sau fisier ilizibil ori gresit.\n";

} // namespace

const std::vector<Command>& commandTable() {
    static const std::vector<Command> table = {
        {"make",
         "  make EXTRASE JUCATE CONDITIE CASTIG [-o FISIER] [--format FORMAT]\n"
         "       [--numbers N1,...] [--game 6/49|5/40|joker] [--joker J1,...]\n"
         "       [--key P1,...] [--also CASTIG/CONDITIE]...\n"
         "      Face o desfasurata cu garantia \"CASTIG daca CONDITIE\": orice CONDITIE\n"
         "      pozitii din 1..JUCATE au cel putin CASTIG pozitii comune cu o varianta\n"
         "      de EXTRASE pozitii. EXTRASE 5 sau 6 (numerele de pe o varianta: 5/40 sau\n"
         "      6/49), JUCATE EXTRASE..30, CONDITIE 1..6 (la 5/40 se extrag 6), CASTIG\n"
         "      1..CONDITIE si cel mult EXTRASE.\n"
         "      La iesirea standard scrie text simplu: antetul, apoi cate o varianta\n"
         "      pe linie. Intr-un FISIER scrie formatul calculatorului (octet cu octet\n"
         "      ca wheelcalc); un FISIER care se termina in .roata este un document\n"
         "      cu jocul, garantiile si numerele tale. --format text, calculator sau\n"
         "      roata alege formatul oriunde.\n"
         "      --numbers N1,N2,...: exact JUCATE numere ale jocului (--game, altfel\n"
         "      jocul variantelor de EXTRASE numere), despartite prin virgule sau\n"
         "      spatii; un document le pastreaza, textul da variantele in numerele\n"
         "      tale (ca fill), formatul calculatorului nu le poate tine si e refuzat.\n"
         "      --key P1,P2,...: pozitii pe fiecare varianta (chei); garantia tine\n"
         "      atunci doar pentru extragerile care au toate cheile.\n"
         "      --also CASTIG/CONDITIE (de cate ori vrei): inca o garantie pe care\n"
         "      desfasurata o respecta si ea, de exemplu make 6 15 6 4 --also 3/4\n"
         "      (4 daca 6 si 3 daca 4; se citeste si vechiul 4:3, CONDITIE:CASTIG).\n"
         "      --game joker: Loto Joker, 5 numere din 45 si un numar Joker din 20\n"
         "      (EXTRASE 5, CONDITIE cel mult 5). --joker J1,J2,...: numerele Joker\n"
         "      (1..20, diferite) pe care le joaca variantele pe rand: varianta 1 pe\n"
         "      J1, varianta 2 pe J2, ... si iar de la J1; unul singur e pe fiecare\n"
         "      varianta. Textul scrie dupa fiecare varianta \"+ J\", un document le\n"
         "      pastreaza.\n",
         with(writerOptions, {{{"--key"}, true}, {{"--also"}, true, true}}),
         runMake},
        {"best",
         "  best EXTRASE JUCATE CONDITIE CASTIG [-o FISIER] [--format FORMAT]\n"
         "       [--numbers N1,...] [--game 6/49|5/40|joker] [--joker J1,...]\n"
         "      Da cea mai mica desfasurata pe care o ai pentru garantie: cea gasita\n"
         "      de improve pe calculatorul tau sau cea din biblioteca, daca e mai\n"
         "      mica, altfel cea a metodei lacome; spune de unde vine. Scrie ca make.\n",
         writerOptions,
         runBest},
        {"improve",
         "  improve EXTRASE JUCATE CONDITIE CASTIG [-o FISIER] [--format FORMAT]\n"
         "          [--numbers N1,...] [--game 6/49|5/40|joker] [--joker J1,...]\n"
         "          [--from FISIER]\n"
         "          [--seconds S] [--steps N] [--seed N] [--threads N]\n"
         "          [--key P1,...] [--also CASTIG/CONDITIE]... [--stats]\n"
         "      Cauta o desfasurata mai mica, cu aceeasi garantie, pornind de la cea\n"
         "      data de best (sau din --from). Se opreste dupa S secunde (implicit\n"
         "      60), dupa N pasi ai fiecarei cautari, la o marime dovedita minima sau\n"
         "      la Ctrl-C, si scrie cea mai buna desfasurata gasita, verificata, ca\n"
         "      make. --seed 0..4294967295; un fir (--threads 1), aceeasi samanta si\n"
         "      --steps repeta exact o cautare. --threads cel mult cate nuclee are\n"
         "      calculatorul. Cu --also, desfasurata gasita le respecta pe toate.\n"
         "      --stats arata la sfarsit efortul cautarii (pasi, schimburi cantarite,\n"
         "      ...).\n",
         with(writerOptions, {{{"--key"}, true},
                              {{"--also"}, true, true},
                              {{"--from"}, true},
                              {{"--seconds"}, true},
                              {{"--steps"}, true},
                              {{"--seed"}, true},
                              {{"--threads"}, true},
                              {{"--stats"}, false}}),
         runImprove},
        {"verify",
         "  verify FISIER [--condition M] [--prize T] [--holes N] [--key P1,...]\n"
         "         [--also CASTIG/CONDITIE]... [--numbers N1,...]\n"
         "         [--game 6/49|5/40|joker] [--csv] [--amounts I=SUMA,...] [--price LEI]\n"
         "      (FISIER: al calculatorului sau un document .roata, la fel mai jos)\n"
         "      Verifica garantia unei desfasurate (din antet, daca nu se dau M si T),\n"
         "      arata golurile (primele N, implicit 10; in numerele tale, daca le are\n"
         "      documentul sau se dau cu --numbers) si cea mai buna potrivire pe un\n"
         "      bilet pentru fiecare combinatie. Verifica si garantiile in plus ale\n"
         "      unui document (nu si cand se dau M sau T) si pe cele date cu --also,\n"
         "      fiecare pe rand; iesire 1 daca oricare nu se respecta. Cu --csv:\n"
         "      garantia, numerele prinse, combinatiile.\n"
         "      --amounts \"I=5.000.000 IV=30\": cat plateste fiecare categorie (loteria\n"
         "      stabileste premiile la fiecare extragere; altfel cele din linia premii\n"
         "      a documentului, daca are): arata castigul asteptat la o extragere\n"
         "      langa cost, la --price lei varianta (implicit 7). Categoriile fara\n"
         "      suma nu sunt numarate. Nu si cu --csv.\n",
         with({{{"--condition"}, true},
               {{"--prize"}, true},
               {{"--holes"}, true},
               {{"--key"}, true},
               {{"--also"}, true, true},
               {{"--numbers"}, true},
               {{"--game"}, true},
               {{"--csv"}, false}},
              moneyOptions),
         runVerify},
        {"fill",
         "  fill FISIER [NUMAR...] [--numbers N1,...] [--game 6/49|5/40|joker]\n"
         "       [--joker J1,...] [--csv]\n"
         "      Scrie desfasurata cu numerele tale: pozitia i devine al i-lea cel mai\n"
         "      mic NUMAR, in orice ordine le dai (ca in document si in fereastra).\n"
         "      Trebuie date exact JUCATE numere diferite ale jocului (1..49, 1..40 sau\n"
         "      1..45), ca operanzi sau cu --numbers, afara de un document care le are.\n"
         "      La Loto Joker fiecare varianta e urmata de numarul ei Joker (--joker\n"
         "      sau al documentului; cu --csv, o coloana in plus).\n",
         {{{"--csv"}, false}, {{"--game"}, true}, {{"--numbers"}, true}, {{"--joker"}, true}},
         runFill},
        {"history",
         "  history FISIER --draws ISTORIC [--numbers N1,...]\n"
         "          [--game 6/49|5/40|joker] [--joker J1,...] [--csv] [--strict]\n"
         "          [--amounts I=SUMA,...] [--price LEI]\n"
         "      Verifica desfasurata cu extragerile din ISTORIC (text sau CSV, o\n"
         "      extragere pe linie: o eticheta si o data, daca vrei, apoi numerele in\n"
         "      ordinea extragerii, despartite prin virgule, punct si virgula sau\n"
         "      spatii). Liniile goale, fara numere sau antetul sunt sarite si\n"
         "      numarate; o linie cu numere care nu e o extragere a jocului e sarita,\n"
         "      numarata si numita (primele cateva), iar cu --strict e refuzata. Arata\n"
         "      pentru fiecare extragere (dupa data ei, daca fisierul o da, altfel\n"
         "      dupa linie) cate variante au castigat la fiecare categorie, apoi\n"
         "      totalurile; cu --csv: linia, data, cate o coloana pe categorie si o\n"
         "      ultima linie total. La Loto Joker o extragere are 6 numere, ultimul\n"
         "      fiind numarul Joker (1..20), iar variantele joaca numerele Joker ale\n"
         "      documentului sau cele date cu --joker.\n"
         "      --amounts si --price ca la verify: cat s-ar fi castigat (variantele\n"
         "      castigatoare x suma categoriei) fata de cat s-ar fi cheltuit\n"
         "      (variante x extrageri x pret). Nu si cu --csv.\n",
         with({{{"--draws"}, true},
               {{"--numbers"}, true},
               {{"--game"}, true},
               {{"--joker"}, true},
               {{"--csv"}, false},
               {{"--strict"}, false}},
              moneyOptions),
         runHistory},
        {"check",
         "  check FISIER --draw D1,D2,... [--numbers N1,...]\n"
         "        [--game 6/49|5/40|joker] [--joker J1,...] [--csv]\n"
         "      Arata cate variante au prins 0, 1, ... numere la o extragere, cate au\n"
         "      castigat la fiecare categorie a jocului si variantele cu cele mai\n"
         "      multe numere prinse. Extragerea are toate numerele jocului, in ordinea\n"
         "      extragerii (la 5/40: 6 numere, primele 5 pentru categoria I). Jocul\n"
         "      este cel al variantelor desfasuratei (6 numere: 6/49, 5: 5/40).\n"
         "      --numbers trebuie dat daca fisierul nu are numerele tale. Cu --csv:\n"
         "      cate o linie pe varianta, cu numerele, cate sunt prinse si categoria.\n"
         "      La Loto Joker (--game joker sau un document Joker) extragerea are 5\n"
         "      numere si apoi numarul Joker: --draw 3,11,20,31,44,7 (sau\n"
         "      3,11,20,31,44+7); variantele joaca pe rand numerele Joker ale\n"
         "      documentului sau cele date cu --joker.\n"
         "      Mai multe extrageri deodata, scrise sau lipite cate una pe linie:\n"
         "      wheeltool history FISIER --draws - (citite de la intrare).\n",
         {{{"--numbers"}, true}, {{"--draw"}, true}, {{"--game"}, true}, {{"--joker"}, true}, {{"--csv"}, false}},
         runCheck},
        {"stats",
         "  stats ISTORIC [--game 6/49|5/40|joker] [--pairs N] [--csv] [--strict]\n"
         "      Ce spun extragerile din ISTORIC (citit ca la history; fara --game,\n"
         "      jocul ale carui extrageri sunt liniile, spus pe iesirea de erori): de\n"
         "      cate ori a iesit fiecare numar, cate extrageri au trecut de\n"
         "      la ultima lui iesire si cele mai dese N perechi (implicit 10, 0 nici\n"
         "      una). Le pune langa banda unei extrageri corecte: intervalul in care\n"
         "      un numar iese cu 95 % sansa daca extragerea e corecta (cam 1 numar din\n"
         "      20 cade in afara ei doar din intamplare), si da testul hi-patrat pe\n"
         "      frecvente, cu gradele de libertate si p. Extragerea urmatoare nu\n"
         "      depinde de cele trecute: nimic de aici nu mareste o sansa. Ultima\n"
         "      extragere este ultima linie, afara de un fisier ale carui date arata\n"
         "      ca incepe cu cea mai noua. Cu --csv: o linie pe numar, apoi, dupa o\n"
         "      linie goala, o linie pe pereche.\n",
         {{{"--game"}, true}, {{"--pairs"}, true}, {{"--csv"}, false}, {{"--strict"}, false}},
         runStats},
        {"wins",
         "  wins FISIER [--game 6/49|5/40|joker] [--joker J1,...] [--csv]\n"
         "      Ce castiga toata desfasurata, nu doar cea mai buna varianta: pentru\n"
         "      fiecare numar de extrase dintre ale tale (0, 1, ... pana la cele 6\n"
         "      extrase, cel mult cate joci), peste toate extragerile posibile cu\n"
         "      atatea, cele mai putine, in medie si cele mai multe variante care\n"
         "      castiga fiecare categorie a jocului, cu sansa ca o extragere sa aiba\n"
         "      atatea din numerele tale. Exact, nu din simulare; la 5/40 conteaza si\n"
         "      care numar iese al saselea. Cu --csv: cate o linie pe numar de extrase\n"
         "      si categorie (extrase, sansa, categoria, cel putin, in medie, cel mult,\n"
         "      cel putin ea sau una mai buna). La Loto Joker variantele joaca pe rand\n"
         "      numerele Joker ale documentului sau cele date cu --joker, iar fiecare\n"
         "      extragere a numerelor conteaza cu fiecare numar Joker.\n",
         {{{"--game"}, true}, {{"--joker"}, true}, {{"--csv"}, false}},
         runWins},
        {"budget",
         "  budget (--lei SUMA | --tickets N) [--numbers N1,...] [--count N] [--choose]\n"
         "         [--game 6/49|5/40|joker] [--joker J1,...] [--price SUMA] [--all]\n"
         "         [--csv] [--make CASTIG/CONDITIE [-o FISIER] [--format FORMAT]]\n"
         "      Ce cumpara bugetul unei extrageri: pentru fiecare garantie a jocului\n"
         "      (\"CASTIG daca CONDITIE\", intai cele care aduc un premiu) cea mai mica\n"
         "      desfasurata pe care o ai (a ta, din biblioteca, altfel cea lacoma),\n"
         "      cate variante are, cat costa si daca incape. --lei: cat poate costa o\n"
         "      extragere; --tickets: cate variante; --price: pretul unei variante\n"
         "      (implicit 7,00 lei). Numerele tale (--numbers) sau cate joci (--count);\n"
         "      --choose lasa programul sa aleaga cate joci (din primele date, pana la\n"
         "      toate; fara numere pana la 30) si arata, pentru fiecare garantie, cele\n"
         "      mai multe numere care incap. --all arata si fiecare numar de numere, si\n"
         "      garantiile fara premiu (pe acestea nu le calculeaza, le da doar gata\n"
         "      facute). Desfasurata lacoma se face doar unde poate incapea.\n"
         "      Cu * sunt cele mai tari care incap: nicio alta care incape nu joaca\n"
         "      cel putin atatea numere si nu garanteaza cel putin la fel la orice\n"
         "      extragere (de exemplu 3 daca 4 cuprinde 3 daca 5). Pentru ele arata\n"
         "      comanda wheeltool best care le face; --make CASTIG/CONDITIE o face\n"
         "      pe loc, scrisa ca la best. Cu --csv: fiecare garantie si numar de\n"
         "      numere, pe cate o linie. La Loto Joker, --joker trece numerele Joker\n"
         "      in comanda best si in desfasurata facuta cu --make.\n",
         budgetOptions,
         runBudget},
        {"library",
         "  library [--game 6/49|5/40|joker] [--price SUMA] [--csv]\n"
         "      Desfasuratele gata facute ale programului, pe jocuri, garantii si\n"
         "      numere jucate: cate variante au, cea mai mica marime publicata unde\n"
         "      e cunoscuta si cat costa o extragere (--price, implicit 7,00 lei).\n"
         "      O iei cu wheeltool best.\n",
         {{{"--game"}, true}, {{"--price"}, true}, {{"--csv"}, false}},
         runLibrary},
        {"help",
         "  help [COMANDA]\n"
         "      Ajutorul intreg sau al unei comenzi (la fel: wheeltool COMANDA --help).\n",
         {},
         runHelp},
    };
    return table;
}

const Command* findCommand(std::string_view name) {
    const auto& table = commandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Command& c) { return c.name == name; });
    return found == table.end() ? nullptr : &*found;
}

std::string commandNames() {
    const auto& table = commandTable();
    std::string names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        names += (i == 0 ? "" : i + 1 == table.size() ? " sau " : ", ") + std::string(table[i].name);
    }
    return names;
}

std::string helpText() {
    std::string text = "Folosire: wheeltool COMANDA ...\n\n";
    for (const Command& command : commandTable()) {
        text += command.help;
    }
    return text + "\n"
                  "  -h, --help  acest text\n"
                  "  --version   versiunea\n"
                  "\n" +
           std::string(conventions);
}

std::string commandHelp(const Command& command) {
    return "Folosire: wheeltool " + std::string(command.name) + " ...\n\n" + std::string(command.help) +
           "\n"
           "  -h, --help  acest text\n"
           "\n" +
           std::string(conventions);
}

} // namespace wheeltool
