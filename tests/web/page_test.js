// The web edition's page in a real browser, Debian's chromium headless, driven
// by puppeteer-core, as a player uses it: the page opened from its files and
// from a static web server; a report chosen through the file input and one
// dropped on the page show the pages as the native zolmark-report --json has
// them; a large report part by part; a refused file shows its message; a
// finding's row goes to its city; Why? shows the native --explain; Changes the
// native --compare; the downloads are the native --json and --csv files byte
// for byte; nothing is requested beyond the page's own files. With --time, the
// time from file to pages of each further report given, and of a sort and a
// name filter on it.
//   node tests/web/page_test.js PAGE-FOLDER NATIVE-ZOLMARK-REPORT ZOLMARK-GENERATE [--time REPORT...]
// The browser: $ZM_CHROMIUM, or chromium on the PATH.
"use strict";

const { spawnSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const [pageFolder, nativeCli, generator, ...rest] = process.argv.slice(2);
if (!pageFolder || !nativeCli || !generator) {
  console.error("usage: node tests/web/page_test.js PAGE-FOLDER NATIVE-ZOLMARK-REPORT ZOLMARK-GENERATE [--time REPORT...]");
  process.exit(2);
}
const timed = rest[0] === "--time" ? rest.slice(1) : [];
const work = fs.mkdtempSync(path.join(os.tmpdir(), "zm-page-test-"));
const PAGE_FILES = ["index.html", "zolmark.css", "zolmark-core.js", "zolmark.js"];
// As many rows as a table shows at once (PART_ROWS of the page's script).
const PART_ROWS = 500;

function chromiumPath() {
  if (process.env.ZM_CHROMIUM) return process.env.ZM_CHROMIUM;
  const found = spawnSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).stdout.trim();
  if (!found) throw new Error("no chromium on the PATH (scripts/setup --web installs it) and no ZM_CHROMIUM");
  return found;
}

function run(program, args, encoding = "utf8") {
  const done = spawnSync(path.resolve(program), args, { encoding, cwd: work, maxBuffer: 1 << 30 });
  if (done.error) throw done.error;
  return { out: done.stdout, err: done.stderr, status: done.status };
}
const native = (args, encoding) => run(nativeCli, args, encoding);

let failures = 0;
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) {
    failures++;
    console.error(`FAIL: ${what}\n  shown:    ${a.slice(0, 400)}\n  expected: ${e.slice(0, 400)}`);
  }
}

// The page's files over HTTP, as any static web server serves them; every
// path asked for is noted.
function startServer(asked) {
  const types = { ".html": "text/html; charset=utf-8", ".css": "text/css", ".js": "text/javascript" };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname).replace(/^\//, "") || "index.html";
    asked.push(name);
    if (!PAGE_FILES.includes(name)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(name)] });
    response.end(fs.readFileSync(path.join(pageFolder, name)));
  });
  return new Promise((listening) => server.listen(0, "127.0.0.1", () => listening(server)));
}

async function openPage(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready === "yes", { timeout: 60000 });
}

// Waits for the page to show `file` or a message about it.
async function shown(page, start) {
  await page.evaluate(() => {
    delete document.body.dataset.loaded;
    document.getElementById("message").textContent = "";
  });
  await start();
  await page.waitForFunction(() => document.body.dataset.loaded || document.getElementById("message").textContent,
                             { timeout: 120000 });
}

async function chooseReport(page, file, input = "#report-file") {
  await shown(page, async () => {
    await page.$eval(input, (e) => { e.value = ""; }); // the same file chosen again is a change too
    await (await page.$(input)).uploadFile(file);
  });
}

// A report dropped on the page, as the browser hands a dragged file over.
async function dropReport(page, file) {
  const bytes = fs.readFileSync(file).toString("base64");
  await shown(page, () => page.evaluate((name, base64) => {
    const data = new DataTransfer();
    data.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
    const target = document.getElementById("drop");
    target.dispatchEvent(new DragEvent("dragover", { dataTransfer: data, bubbles: true, cancelable: true }));
    target.dispatchEvent(new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, path.basename(file), bytes));
}

// A table as rows of cell texts, the Why? buttons left out.
async function tableRows(page, id) {
  return page.$eval("#" + id, (table) => Array.from(table.rows).map((tr) => Array.from(tr.cells).map((cell) =>
    Array.from(cell.childNodes).filter((n) => !(n.nodeName === "BUTTON" && n.classList.contains("why")))
      .map((n) => n.textContent).join(""))));
}

// Every row of a table, part after part through its Next button.
async function allRows(page, id) {
  const go = (to) => page.$eval(`#${id}-parts [data-go="${to}"]`, (b) => b.click());
  await go("first");
  const rows = await tableRows(page, id);
  while (await page.$eval(`#${id}-parts`, (p) => !p.hidden && !p.querySelector('[data-go="next"]').disabled)) {
    await go("next");
    rows.push(...(await tableRows(page, id)).slice(1));
  }
  return rows;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);

// The pages of `file` as the native --json has them: caption, labels, every
// grid, the map, every network's grids and the findings.
async function expectPages(page, file, what, args = []) {
  const turn = JSON.parse(native([...args, "--json", file]).out);
  expectEqual(await text(page, "#caption"), turn.caption, `${what}: the caption`);
  for (const [label, value] of Object.entries(turn.labels)) {
    expectEqual(await text(page, "#" + label), value, `${what}: ${label}`);
  }
  for (let g = 1; g <= 8; g++) expectEqual(await allRows(page, "StringGrid" + g), turn.grids["StringGrid" + g], `${what}: StringGrid${g}`);
  expectEqual(await text(page, "#Memo3"), turn.memo3.map((l) => l.replace(/\s+$/, "")).join("\n"), `${what}: Memo3`);
  for (let n = 0; n < turn.networks.length; n++) {
    await page.select("#ComboBox1", String(n));
    for (const grid of ["StringGrid6", "StringGrid7", "StringGrid8"]) {
      expectEqual(await tableRows(page, grid), turn.networks[n][grid], `${what}: ${grid} of network ${turn.networks[n].name}`);
    }
  }
  await page.select("#ComboBox1", "0");
  const findings = turn.findings.map((f) => [String(f.line), String(f.column), f.severity, f.city || "", f.message]);
  expectEqual((await allRows(page, "findings")).slice(1), findings, `${what}: the findings`);
  return turn;
}

// The finding's row, chosen by click or by keyboard, shows its city's row.
async function expectFindingGoesToCity(page, turn, finding, how) {
  await page.click("#tab-check");
  const row = turn.findings.indexOf(finding) + 1;
  const selector = `#findings tbody tr:nth-child(${row})`;
  if (how === "click") await page.click(selector);
  else {
    await page.focus(selector);
    await page.keyboard.press("Enter");
  }
  const focused = await page.evaluate(() => {
    const tr = document.activeElement;
    const panel = tr.closest('[role="tabpanel"]');
    return { city: tr.dataset.city, found: tr.classList.contains("found"), visible: !panel.hidden };
  });
  expectEqual(focused, { city: finding.city, found: true, visible: true }, `the finding's city row (${how})`);
}

// The Why? button of the row whose first cell is `first`, in a table.
async function expectWhy(page, tab, table, first, what, file) {
  await page.click(tab);
  const clicked = await page.$eval("#" + table, (t, first) => {
    const tr = Array.from(t.tBodies[0].rows).find((r) => r.cells[0].firstChild.textContent.trim() === first);
    if (!tr) return false;
    tr.querySelector("button.why").click();
    return true;
  }, first);
  expectEqual(clicked, true, `a Why? button on ${first} in ${table}`);
  expectEqual(await text(page, "#why-text"), native(["--explain", what, file]).out, `Why? of ${what}`);
  await page.click("#why-close");
}

// The files a download button saves, byte for byte.
async function downloaded(page, button, name) {
  const file = path.join(work, "downloads", name);
  fs.rmSync(file, { force: true });
  await page.click(button);
  for (let waited = 0; !fs.existsSync(file) && waited < 20000; waited += 50) await new Promise((r) => setTimeout(r, 50));
  return fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
}

// The sample with one city's name made of the characters markup is made of.
function sampleWithMarkupName(sample) {
  const original = fs.readFileSync(sample).toString("latin1");
  const bytes = original.replaceAll("xAlisfield", "x<b>&\"'</b");
  if (bytes === original) throw new Error("the sample has no city xAlisfield to rename");
  const file = path.join(work, "markup.txt");
  fs.writeFileSync(file, bytes, "latin1");
  return file;
}

async function testFromFiles(page, sample) {
  await openPage(page, "file://" + path.resolve(pageFolder, "index.html"));
  await chooseReport(page, sample);
  const turn = JSON.parse(native(["--json", sample]).out);
  expectEqual(await tableRows(page, "StringGrid1"), turn.grids.StringGrid1, "opened from its files: StringGrid1");
}

async function testAsPlayer(page, url) {
  await openPage(page, url);
  await page.type("#name-1", "x"); // before any report: nothing to filter, nothing thrown
  const sample = path.join(root, "tests/data/golden/sample/report.txt");
  await dropReport(page, sample);
  const turn = await expectPages(page, sample, "the sample dropped");

  // The other AIR factory production works the dropped report out again.
  await shown(page, () => page.select("#air-points", "10"));
  expectEqual(await tableRows(page, "StringGrid3"),
              JSON.parse(native(["--air-factory-production", "10", "--json", sample]).out).grids.StringGrid3,
              "StringGrid3 with AIR factory production 10");
  await shown(page, () => page.select("#air-points", "20"));

  await expectFindingGoesToCity(page, turn, turn.findings.find((f) => f.city), "click");
  await expectFindingGoesToCity(page, turn, turn.findings.filter((f) => f.city).pop(), "keyboard");

  // Sorting by a heading and the name filter.
  await page.click("#tab-imdladl");
  await page.click("#StringGrid2 thead th:nth-child(2) button");
  const pops = (await tableRows(page, "StringGrid2")).slice(1).map((r) => Number(r[1])).filter((x) => !isNaN(x));
  expectEqual(pops, [...pops].sort((a, b) => a - b), "IMDL & ADL sorted by POP");
  await page.type("#name-2", "ros");
  const names = (await tableRows(page, "StringGrid2")).slice(1).map((r) => r[0].trim());
  expectEqual(names.length > 0 && names.every((n) => n.toLowerCase().includes("ros")), true, "the name filter");

  // Why? on a city, a national and a network figure.
  const city = turn.grids.StringGrid1[1][0].trim();
  await expectWhy(page, "#tab-partisans", "StringGrid1", city, city, sample);
  await expectWhy(page, "#tab-national", "StringGrid3", "HVY", "national.factory_production.HVY", sample);
  await expectWhy(page, "#tab-network", "StringGrid7", "FOOD", `network.${turn.networks[0].name}.result.FOOD`, sample);

  // The downloads: the native --json and --csv files.
  expectEqual((await downloaded(page, "#download-json", "report.json")).toString("hex"),
              Buffer.from(native(["--json", sample]).out).toString("hex"), "the JSON download");
  native(["--csv", path.join(work, "csv"), sample]);
  for (const name of ["cities.csv", "national.csv", "networks.csv", "network-members.csv"]) {
    const bytes = await downloaded(page, `#downloads [data-csv="${name}"]`, "report-" + name);
    expectEqual(bytes.toString("hex"), fs.readFileSync(path.join(work, "csv", name)).toString("hex"), `the ${name} download`);
  }

  // Changes against an earlier report.
  const earlier = path.join(root, "examples/history/turn-04.txt");
  const later = path.join(root, "examples/history/turn-05.txt");
  await chooseReport(page, later);
  await page.$eval("#earlier-file", (e) => { e.value = ""; });
  await (await page.$("#earlier-file")).uploadFile(earlier);
  await page.waitForFunction(() => document.getElementById("changes").textContent !== "");
  expectEqual(await text(page, "#changes"), native(["--compare", earlier, later]).out, "Changes");

  // A name with markup's characters is shown as the text it is.
  const markup = sampleWithMarkupName(sample);
  await chooseReport(page, markup);
  await expectPages(page, markup, "a city named x<b>&\"'</b");

  // A large report, part by part; a finding in a later part goes to its city.
  const large = path.join(work, "large.txt");
  run(generator, ["--cities", "1200", "--networks", "40", "--missing-percent", "5", "--seed", "7", "--output", large]);
  await chooseReport(page, large);
  const big = await expectPages(page, large, "1,200 cities");
  await page.$eval('#StringGrid2-parts [data-go="first"]', (b) => b.click());
  expectEqual(await text(page, "#StringGrid2-parts span"), `Rows 1 to ${PART_ROWS} of ${big.grids.StringGrid2.length - 1}`,
              "the parts of IMDL & ADL");
  // Its row on the first city page that lists the city.
  const rowOf = (city) => [1, 2].map((g) => big.grids["StringGrid" + g].findIndex((r) => r[0].trim() === city)).find((i) => i > 0);
  const late = big.findings.find((f) => f.city && rowOf(f.city) > PART_ROWS);
  expectEqual(late !== undefined, true, "a finding whose city is beyond the first part");
  await expectFindingGoesToCity(page, big, late, "click");

  // A refused file shows the native program's message.
  const refused = path.join(root, "README.md");
  await chooseReport(page, refused);
  const message = native(["--json", refused]).err.replace(/^zolmark-report: /, "").trim().replaceAll(refused, "README.md");
  expectEqual((await text(page, "#message")).trim(), message, "the refusal's message");
}

// The time from the file to the first rows shown, and of a sort and a name
// filter on the largest page.
async function timeReports(page, url) {
  await openPage(page, url);
  const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  for (const file of timed) {
    const loads = [], sorts = [], filters = [];
    for (let k = 0; k < 5; k++) {
      await chooseReport(page, file);
      loads.push(Number(await page.evaluate(() => document.body.dataset.loadMs)));
      await page.click("#tab-imdladl");
      const ms = (action) => page.evaluate(async (action) => {
        const started = performance.now();
        if (action === "sort") document.querySelector("#StringGrid2 thead th:nth-child(2) button").click();
        else {
          const name = document.getElementById("name-2");
          name.value = "a";
          name.dispatchEvent(new Event("input"));
        }
        await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
        return performance.now() - started;
      }, action);
      sorts.push(await ms("sort"));
      filters.push(await ms("filter"));
    }
    console.log(`${path.basename(file)}: file to pages ${median(loads)} ms, sort by POP ${Math.round(median(sorts))} ms,`
                + ` name filter ${Math.round(median(filters))} ms (medians of 5)`);
  }
}

async function main() {
  const profile = path.join(work, "profile");
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile];
  // The browser's sandbox does not start as root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const asked = [];
  const server = await startServer(asked);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: path.join(work, "downloads") });
    const requests = [];
    page.on("request", (r) => {
      const url = r.url();
      const own = url.startsWith("file:") || url.startsWith("data:") || url.startsWith("blob:")
        || PAGE_FILES.some((name) => url === `${origin}/${name}`);
      if (!own) requests.push(url);
    });
    page.on("pageerror", (e) => { failures++; console.error("FAIL: the page threw " + e.message); });
    page.on("console", (m) => { if (m.type() === "error") console.error("the page's console: " + m.text().slice(0, 300)); });

    await testFromFiles(page, path.join(root, "tests/data/golden/sample/report.txt"));
    await testAsPlayer(page, origin + "/index.html");
    expectEqual(requests, [], "requests beyond the page's own files");
    expectEqual([...new Set(asked)].sort(), [...PAGE_FILES].sort(), "the files asked of the server");
    await timeReports(page, origin + "/index.html");
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  if (failures) {
    console.error(`tests/web/page_test.js: ${failures} failed`);
    process.exit(1);
  }
  console.log("tests/web/page_test.js: the page does what the native program does");
}

main().catch((e) => { console.error(e); process.exit(1); });
