// SPDX-License-Identifier: GPL-3.0-or-later
// Starts Quorvane in the page: checks that the browser can run it, chooses the language, fetches
// the program and the data packages of that language with one progress bar, then starts the
// program in #screen. QUORVANE_PAGE (written into index.html by the build) names the program,
// the languages besides English, the data packages of each language and the size of each file.
"use strict";

(function () {
  const page = QUORVANE_PAGE;
  const notice = document.getElementById("notice");
  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  const progress = document.getElementById("progress");
  const problem = document.getElementById("problem");

  // Shows `text` in place of the program, as the page's last word.
  function showProblem(text) {
    loading.hidden = true;
    problem.textContent = text;
    problem.hidden = false;
    notice.hidden = false;
  }

  // After Chess > Exit: the page says how to start again.
  function showEnd() {
    loading.hidden = true;
    problem.hidden = true;
    status.textContent = "Quorvane has ended. Reload the page to start it again.";
    loading.hidden = false;
    progress.hidden = true;
    notice.hidden = false;
  }

  function webAssemblyWorks() {
    return typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
  }

  // Qt draws the windows through WebGL.
  function webGlWorks() {
    try {
      const canvas = document.createElement("canvas");
      return !!(canvas.getContext("webgl2") || canvas.getContext("webgl"));
    } catch (error) {
      return false;
    }
  }

  // The language the program speaks: ?lang=xx first, then the browser's languages in their
  // order (a language with its region, "pt-BR", else by the language alone: "de-AT" as "de",
  // "pt-PT" as "pt_BR"), else English.
  function chooseLanguage() {
    const spoken = ["en"].concat(page.languages);
    const asked = new URLSearchParams(window.location.search).get("lang");
    const wishes = (asked ? [asked] : []).concat(
      navigator.languages && navigator.languages.length ? navigator.languages
                                                        : [navigator.language || "en"]);
    for (const wish of wishes) {
      const tag = wish.replace("-", "_").toLowerCase();
      const exact = spoken.find((language) => language.toLowerCase() === tag);
      if (exact) return exact;
      const primary = spoken.find((language) =>
        language.toLowerCase().split("_")[0] === tag.split("_")[0]);
      if (primary) return primary;
    }
    return "en";
  }

  // Fetches `url`, telling `received` every piece's length as it arrives: a response whose
  // body counts what passes through it.
  async function download(url, received) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    const counter = new TransformStream({
      transform(piece, controller) {
        received(piece.length);
        controller.enqueue(piece);
      },
    });
    return new Response(response.body.pipeThrough(counter), { headers: response.headers });
  }

  function loadScript(url) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = url;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${url} could not be loaded`));
      document.body.appendChild(script);
    });
  }

  async function start() {
    if (!webAssemblyWorks()) {
      showProblem("Quorvane needs WebAssembly, which this browser lacks or has switched off. " +
                  "Please open this page in a current Chrome, Edge, Firefox or Safari.");
      return;
    }
    if (!webGlWorks()) {
      showProblem("Quorvane needs WebGL to draw its windows, which this browser lacks or has " +
                  "switched off. Please switch on hardware acceleration, or open this page " +
                  "in another browser.");
      return;
    }
    const language = chooseLanguage();
    document.documentElement.lang = language.replace("_", "-");
    const packages = page.packages[language];
    const files = [page.program + ".wasm"].concat(packages.map((name) => `data/${name}.data`));
    const total = files.reduce((sum, file) => sum + page.sizes[file], 0);
    let done = 0;
    const received = (length) => {
      done += length;
      const percent = Math.min(100, Math.floor((100 * done) / total));
      progress.value = percent;
      status.textContent = `Loading… ${percent} %`;
    };
    // The program is compiled while it arrives; the data packages are read whole.
    const [program, ...data] = await Promise.all(files.map((file, index) => {
      const arriving = download(file, received);
      return index === 0 ? WebAssembly.compileStreaming(arriving)
                         : arriving.then((response) => response.arrayBuffer());
    }));
    status.textContent = "Starting…";
    const packed = {};
    packages.forEach((name, index) => { packed[`${name}.data`] = data[index]; });

    // The Emscripten module: the data packages' scripts (Emscripten's file packager) add their
    // files to it before the program starts, from the data fetched above.
    const module = {
      qtContainerElements: [document.getElementById("screen")],
      locateFile: (file) => `data/${file}`,
      getPreloadedPackage: (name) => packed[name.split("/").pop()],
      instantiateWasm: (imports, ready) => {
        WebAssembly.instantiate(program, imports).then((instance) => ready(instance, program));
        return {};
      },
      preRun: [(instance) => { instance.ENV.LANG = `${language}.UTF-8`; }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (text) => showProblem(`Quorvane stopped: ${text}`),
      onExit: () => showEnd(),
    };
    window.Module = module;
    for (const name of packages) await loadScript(`data/${name}.js`);
    await loadScript(page.program + ".js");
    await createQtAppInstance(module);
    notice.hidden = true;
  }

  start().catch((error) => {
    showProblem(`Quorvane could not start: ${error.message}`);
    throw error;
  });
})();
