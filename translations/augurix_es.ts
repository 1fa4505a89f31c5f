<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Card</name>
    <message>
        <source>%1, reversed</source>
        <translation>%1, invertida</translation>
    </message>
</context>
<context>
    <name>CardDesc</name>
    <message>
        <source>This is the beginning of a new life.  Something that has run its course is ending, and the space it leaves is where your next chapter grows.  Let go of a habit, a job or a bond that no longer feeds you. The change may feel abrupt, yet it clears the ground for renewal in health and in love.</source>
        <translation>Es el comienzo de una vida nueva.  Algo que ha cumplido su ciclo termina, y el espacio que deja es donde crece tu próximo capítulo.  Suelta un hábito, un trabajo o un vínculo que ya no te nutre. El cambio puede parecer brusco, pero prepara el terreno para renovarte en salud y en amor.</translation>
    </message>
    <message>
        <source>A season of quiet reflection is called for. Step back from the noise of other people&apos;s opinions and listen to your own counsel. Answers about your work or a relationship will come from solitude rather than from debate. A wise mentor may also appear to light a lantern on your path.</source>
        <translation>Es tiempo de una reflexión tranquila. Apártate del ruido de las opiniones ajenas y escucha tu propia voz. Las respuestas sobre tu trabajo o una relación llegarán de la soledad más que del debate. También puede aparecer un mentor sabio que ilumine tu camino.</translation>
    </message>
    <message>
        <source>A call you cannot ignore is sounding. Past efforts are being weighed, and you are asked to rise, forgive yourself and make a decisive choice. An old matter at work may be settled in your favour. Reconciliation with someone you had given up on is possible now.</source>
        <translation>Suena una llamada que no puedes ignorar. Tus esfuerzos pasados se sopesan, y se te pide que te levantes, te perdones y tomes una decisión firme. Un viejo asunto en el trabajo puede resolverse a tu favor. Es posible reconciliarte con alguien a quien habías dado por perdido.</translation>
    </message>
    <message>
        <source>Fairness and truth govern the day. Contracts, legal questions and money matters resolve according to what is deserved, so be honest in every detail. Weigh both sides before you decide. What you sow now returns to you in kind, and a balanced routine will serve your health.</source>
        <translation>La equidad y la verdad gobiernan el día. Contratos, asuntos legales y cuestiones de dinero se resuelven según lo merecido, así que sé honesto en cada detalle. Sopesa ambos lados antes de decidir. Lo que siembras ahora vuelve a ti, y una rutina equilibrada cuida tu salud.</translation>
    </message>
    <message>
        <source>Your power today lies in patience rather than force.  A gentle word will tame a situation that anger would only inflame.  Trust your inner courage to face a demanding colleague or a health worry. Compassion, for others and for yourself, turns a wild moment into a loyal ally.</source>
        <translation>Tu poder hoy está en la paciencia, no en la fuerza.  Una palabra amable calma una situación que la ira solo encendería.  Confía en tu valor interior ante un colega exigente o una preocupación de salud. La compasión, por los demás y por ti, convierte un momento salvaje en un aliado fiel.</translation>
    </message>
    <message>
        <source>Moderation is the medicine you need. Blend opposing views at work into a middle way that everyone can accept. Avoid excess in food, drink and spending. Healing comes slowly but surely, and a relationship benefits from calm patience rather than grand gestures.</source>
        <translation>La moderación es la medicina que necesitas. Concilia las opiniones opuestas del trabajo en un término medio que todos acepten. Evita los excesos en comida, bebida y gastos. La curación llega lenta pero segura, y una relación gana más con calma y paciencia que con grandes gestos.</translation>
    </message>
    <message>
        <source>This signifies the beginning of a new journey. Step forward with an open heart and a light pack, trusting that the road will teach you what you need. A fresh job, a move or a sudden romance may appear. Be spontaneous, but glance down now and then so you do not walk off a cliff.</source>
        <translation>Es el comienzo de un viaje nuevo. Avanza con el corazón abierto y la mochila ligera, confiando en que el camino te enseñará lo que necesitas. Puede surgir un trabajo nuevo, una mudanza o un romance repentino. Sé espontáneo, pero mira al suelo de vez en cuando para no caer por un barranco.</translation>
    </message>
    <message>
        <source>Victory comes through willpower and focus.  Hold the reins firmly and steer conflicting impulses in one direction.  A project at work moves ahead quickly if you stay disciplined. Travel is favoured. In matters of the heart, decide what you want and drive toward it with confidence.</source>
        <translation>La victoria llega con voluntad y concentración.  Sujeta las riendas con firmeza y lleva tus impulsos opuestos en una sola dirección.  Un proyecto avanza rápido si mantienes la disciplina. Los viajes se ven favorecidos. En el amor, decide lo que quieres y ve a por ello con confianza.</translation>
    </message>
    <message>
        <source>Look closely at what binds you. An unhealthy attachment, a debt or a craving may be holding more power than it deserves. The chains are looser than they seem, and you can lift them off. Be wary of a tempting deal that sounds too good, and of a partner who seeks control.</source>
        <translation>Mira de cerca lo que te ata. Un apego dañino, una deuda o un ansia puede tener más poder del que merece. Las cadenas están más sueltas de lo que parecen, y puedes quitártelas. Desconfía de un trato tentador que suena demasiado bien y de una pareja que busca controlarte.</translation>
    </message>
    <message>
        <source>Structure and steady leadership are needed. Set clear rules, make a plan and keep to it. A father figure or an employer may offer firm support. Your finances improve through order and discipline. In love, protect what you have while leaving room for tenderness.</source>
        <translation>Hacen falta estructura y un liderazgo firme. Pon reglas claras, haz un plan y cúmplelo. Una figura paterna o un jefe puede darte un apoyo sólido. Tus finanzas mejoran con orden y disciplina. En el amor, protege lo que tienes y deja espacio a la ternura.</translation>
    </message>
    <message>
        <source>Abundance surrounds you. This is a fertile time for creative work, for growing a family or a garden, and for enjoying the comforts of home. Treat your body kindly and rest in nature. Money flows more easily when you share generously. Love feels warm and sensual.</source>
        <translation>La abundancia te rodea. Es un tiempo fértil para crear, para hacer crecer una familia o un jardín y para disfrutar de las comodidades del hogar. Trata bien a tu cuerpo y descansa en la naturaleza. El dinero fluye mejor cuando compartes con generosidad. El amor se siente cálido y sensual.</translation>
    </message>
    <message>
        <source>Pause and let go of the need to push. Seeing the situation from a completely different angle reveals what hurrying never could.  A delay at work or in a relationship is not a loss but a chance to surrender old assumptions.  Sacrifice a little now and gain insight worth far more.</source>
        <translation>Detente y deja de forzar las cosas. Ver la situación desde un ángulo completamente distinto revela lo que la prisa nunca mostraría.  Un retraso en el trabajo o en el amor no es una pérdida, sino una ocasión de soltar viejas ideas.  Sacrifica un poco ahora y gana una comprensión que vale mucho más.</translation>
    </message>
    <message>
        <source>Seek advice from a teacher, an institution or an elder whose experience you trust. Tradition and shared values guide you today. Conventional paths in work and finance are safer now than bold experiments. A commitment such as a marriage or a formal agreement may be on the horizon.</source>
        <translation>Busca consejo en un maestro, una institución o una persona mayor cuya experiencia respetes. La tradición y los valores compartidos te guían hoy. Los caminos convencionales en trabajo y finanzas son más seguros que los experimentos audaces. Puede asomar un compromiso, como una boda o un acuerdo formal.</translation>
    </message>
    <message>
        <source>Intuition speaks louder than logic now. Keep your plans to yourself for a while and listen to dreams and quiet hunches. Hidden information is about to surface. Do not force a decision about money or romance until the veil lifts; what you sense beneath the surface is likely true.</source>
        <translation>La intuición habla más alto que la lógica. Guarda tus planes para ti un tiempo y escucha los sueños y las corazonadas. Una información oculta está a punto de salir a la luz. No fuerces una decisión de dinero o de amor hasta que caiga el velo; lo que intuyes bajo la superficie probablemente es cierto.</translation>
    </message>
    <message>
        <source>A meaningful union and an important choice stand before you. Romance or a close partnership at work is blessed with harmony and deep attraction.  Choose in line with your values, not convenience.  When heart and mind agree, the bond you form will last.</source>
        <translation>Tienes ante ti una unión significativa y una elección importante. Un romance o una sociedad estrecha en el trabajo goza de armonía y atracción profunda.  Elige según tus valores, no por comodidad.  Cuando corazón y mente coinciden, el vínculo que formas perdura.</translation>
    </message>
    <message>
        <source>You have every tool you need to make things happen. Skill, concentration and will can turn an idea into reality today. Start that project, pitch that plan or ask for the raise. Communication flows. Just be sure your intentions are honest, for this power works both ways.</source>
        <translation>Tienes todas las herramientas para que las cosas sucedan. Habilidad, concentración y voluntad pueden convertir hoy una idea en realidad. Empieza ese proyecto, presenta ese plan o pide ese aumento. La comunicación fluye. Solo procura que tus intenciones sean honestas: este poder es un arma de doble filo.</translation>
    </message>
    <message>
        <source>Not everything is as it appears. Fears and illusions can distort your view, so check the facts before signing or trusting. Your dreams carry messages worth noting. Move slowly through this fog; clarity returns, and with it the confidence to walk your path again.</source>
        <translation>No todo es lo que parece. Los miedos y las ilusiones pueden deformar tu visión, así que comprueba los hechos antes de firmar o confiar. Tus sueños traen mensajes que merece la pena anotar. Avanza despacio por esta niebla; la claridad vuelve, y con ella la confianza para seguir tu camino.</translation>
    </message>
    <message>
        <source>Hope returns after a difficult stretch. Healing, inspiration and quiet faith in the future are with you. Your health recovers, and a generous spirit brings help from unexpected places. Keep your wish clear in your mind and pour your energy into it. The universe is listening.</source>
        <translation>La esperanza vuelve tras una etapa difícil. La curación, la inspiración y una fe tranquila en el futuro te acompañan. Tu salud se recupera, y un espíritu generoso atrae ayuda de donde menos la esperas. Mantén claro tu deseo y pon tu energía en él. El universo te escucha.</translation>
    </message>
    <message>
        <source>Joy and vitality shine on you. Projects flourish, recognition arrives and your energy is high. It is a wonderful day for children, play and celebrating with friends.  Relationships feel warm and honest.  Let yourself be seen; your optimism is contagious.</source>
        <translation>La alegría y la vitalidad brillan sobre ti. Los proyectos prosperan, llega el reconocimiento y tu energía está en lo más alto. Es un día maravilloso para los niños, el juego y celebrar con amigos.  Las relaciones se sienten cálidas y sinceras.  Déjate ver; tu optimismo es contagioso.</translation>
    </message>
    <message>
        <source>Sudden upheaval shakes a structure built on weak foundations. A revelation, a quarrel or an unexpected change at work may arrive like lightning. Do not cling to what is already falling. Once the dust settles, you will see the truth clearly and build something sturdier in its place.</source>
        <translation>Una sacudida repentina estremece una estructura de cimientos débiles. Una revelación, una pelea o un cambio inesperado en el trabajo puede llegar como un rayo. No te aferres a lo que ya se cae. Cuando se asiente el polvo, verás la verdad con claridad y construirás algo más firme en su lugar.</translation>
    </message>
    <message>
        <source>A cycle reaches its fulfilling completion. Goals are achieved, a course is finished and you can enjoy a well-earned sense of wholeness. Travel abroad or wider recognition is possible. Celebrate, then prepare for the next stage, because every ending here opens a larger door.</source>
        <translation>Un ciclo se cierra y se cumple. Se alcanzan metas, se termina un camino y puedes disfrutar de una merecida sensación de plenitud. Es posible un viaje al extranjero o un reconocimiento más amplio. Celebra y luego prepárate para la siguiente etapa, porque cada final abre aquí una puerta mayor.</translation>
    </message>
    <message>
        <source>The wheel is turning, and luck is moving your way. Fate brings a change of circumstances you did not plan.  Seize the opportunity when it appears, for cycles rise and fall.  Money and career can take a sudden upward swing. Remember that nothing stays the same for long.</source>
        <translation>La rueda gira y la suerte viene hacia ti. El destino trae un cambio de circunstancias que no planeaste.  Aprovecha la oportunidad cuando aparezca, porque los ciclos suben y bajan.  El dinero y la carrera pueden dar un giro repentino al alza. Recuerda que nada dura igual mucho tiempo.</translation>
    </message>
    <message>
        <source>A partnership founded on mutual attraction and respect is forming. This could be a romance, a reconciliation or a business alliance between equals. Open your heart and meet the other person halfway. A simple toast may seal a lasting bond.</source>
        <translation>Se forma una unión basada en la atracción y el respeto mutuos. Puede ser un romance, una reconciliación o una alianza de negocios entre iguales. Abre tu corazón y pon de tu parte. Un simple brindis puede sellar un lazo duradero.</translation>
    </message>
    <message>
        <source>You are stuck between two options and have been avoiding the choice. Blindfolding yourself will not make the dilemma disappear. Gather the facts and consult your heart as well as your head. A stalemate with a colleague or partner ends once you decide.</source>
        <translation>Estás atascado entre dos opciones y has evitado elegir. Vendarte los ojos no hará desaparecer el dilema. Reúne los hechos y consulta tanto al corazón como a la cabeza. El bloqueo con un colega o tu pareja termina en cuanto decides.</translation>
    </message>
    <message>
        <source>The world lies before you and you hold it in your hand. Consider expanding your business, studying abroad or taking a bold step beyond your comfort zone.  Progress depends on choosing a direction.  Your ambition is ready to travel.</source>
        <translation>El mundo se abre ante ti y lo tienes en la mano. Piensa en ampliar tu negocio, estudiar en el extranjero o salir con valentía de tu zona de confort.  El progreso depende de elegir una dirección.  Tu ambición está lista para viajar.</translation>
    </message>
    <message>
        <source>Friendship brings happiness. A gathering, a wedding or a reunion with close companions lifts your spirits. Share good news freely and accept invitations. Creative collaboration thrives, and your social circle may introduce you to a helpful contact or a new romance.</source>
        <translation>La amistad trae felicidad. Una reunión, una boda o un reencuentro con amigos cercanos te levanta el ánimo. Comparte las buenas noticias y acepta invitaciones. La creación en grupo florece, y tu círculo puede presentarte un contacto útil o un nuevo amor.</translation>
    </message>
    <message>
        <source>Your expertise is noticed by people who matter. Collaboration on a project produces results beyond what you could achieve alone, so listen to the input of others. Careful planning now lays a solid foundation for future income.</source>
        <translation>Personas que importan notan tu experiencia. Colaborar en un proyecto da resultados que no lograrías solo, así que escucha lo que aportan los demás. Planificar con cuidado ahora pone una base sólida para tus ingresos futuros.</translation>
    </message>
    <message>
        <source>Heartache or a painful truth may cut deep today. A disappointment in love, a harsh word or grief demands acknowledgment. Do not hide from the pain; let tears clear the air.  Honest words heal faster than silence.  Sorrow passes, and understanding grows from it.</source>
        <translation>Una pena o una verdad dolorosa puede herir hondo hoy. Una decepción amorosa, una palabra dura o un duelo pide ser reconocido. No te escondas del dolor; deja que las lágrimas te alivien.  Las palabras sinceras curan más que el silencio.  La pena pasa, y de ella nace la comprensión.</translation>
    </message>
    <message>
        <source>Your ships are coming in. Efforts you made earlier begin to show results, and expansion into new territory looks promising. Look beyond your horizon and prepare for trade, travel or foreign contacts. Foresight will reward you generously.</source>
        <translation>Tus barcos llegan a puerto. Los esfuerzos de antes empiezan a dar fruto, y abrirte a nuevos territorios parece prometedor. Mira más allá del horizonte y prepárate para comercio, viajes o contactos en el extranjero. La previsión te recompensará con creces.</translation>
    </message>
    <message>
        <source>Apathy can make you miss what is being offered. You may be brooding over what you lack while a new chance waits within reach. Take time to meditate, then look up. Do not refuse a gift or an invitation out of boredom.</source>
        <translation>La apatía puede hacer que no veas lo que se te ofrece. Quizá rumias lo que te falta mientras una nueva oportunidad espera a tu alcance. Tómate tiempo para meditar y luego alza la vista. No rechaces un regalo o una invitación por aburrimiento.</translation>
    </message>
    <message>
        <source>You are holding tightly to money, possessions or control. Saving is wise, but clutching too hard blocks new opportunities and closeness with others.  Ask whether security has turned into fear.  Loosen your grip a little, and spend on what truly nourishes you.</source>
        <translation>Te aferras con fuerza al dinero, a tus bienes o al control. Ahorrar es sensato, pero apretar demasiado cierra el paso a oportunidades y a la cercanía.  Pregúntate si la seguridad se ha vuelto miedo.  Afloja un poco y gasta en lo que de verdad te nutre.</translation>
    </message>
    <message>
        <source>Rest and recovery are essential now. Withdraw from conflict, sleep well and give your mind a chance to recharge. A short retreat restores your strength. Decisions can wait until you are calm.</source>
        <translation>El descanso y la recuperación son esenciales ahora. Aléjate de los conflictos, duerme bien y deja que tu mente se recargue. Un breve retiro te devuelve las fuerzas. Las decisiones pueden esperar a que estés en calma.</translation>
    </message>
    <message>
        <source>A milestone such as an engagement, a housewarming or the completion of a project brings joy to family and friends. Stability at home gives you a firm base.  Enjoy the festivities; you have earned them.</source>
        <translation>Un hito como un compromiso, el estreno de una casa o un proyecto terminado alegra a familia y amigos. La estabilidad en el hogar te da una base firme.  Disfruta de la fiesta; te la has ganado.</translation>
    </message>
    <message>
        <source>Regret may cloud your vision. You are focusing on what has spilled while two full cups still stand behind you. Allow yourself to mourn, then turn around. Forgiveness, of yourself or someone else, opens the bridge back toward happiness.</source>
        <translation>El pesar puede nublar tu vista. Miras lo que se ha derramado mientras dos copas llenas siguen detrás de ti. Permítete el duelo y luego date la vuelta. El perdón, a ti mismo o a otro, tiende el puente de vuelta a la felicidad.</translation>
    </message>
    <message>
        <source>Hard times, financial worry or feelings of isolation may test you. Do not be too proud to ask for help, for the light in the window is closer than you think. Watch your health in cold weather. A friend turns hardship into endurance.</source>
        <translation>Tiempos duros, preocupaciones de dinero o soledad pueden ponerte a prueba. No seas demasiado orgulloso para pedir ayuda: la luz de la ventana está más cerca de lo que crees. Cuida tu salud con el frío. Un amigo convierte la penuria en aguante.</translation>
    </message>
    <message>
        <source>A conflict may leave winners who feel like losers. Ask whether this battle is worth what it costs you in trust and goodwill. Avoid gossip and underhanded tactics at work. Sometimes walking away is the stronger move.  Choose your fights wisely today.</source>
        <translation>Un conflicto puede dejar vencedores que se sienten vencidos. Pregúntate si esta batalla vale lo que te cuesta en confianza y buena voluntad. Evita chismes y juego sucio en el trabajo. A veces retirarse es la jugada más fuerte.  Elige hoy tus batallas con sabiduría.</translation>
    </message>
    <message>
        <source>Colleagues may clash, ideas may collide and everyone wants to be heard. Treat the rivalry as healthy sport that sharpens your skills rather than as a war. Keep your temper, find a common goal, and the scuffle becomes progress.</source>
        <translation>Los colegas chocan, las ideas se enfrentan y todos quieren ser escuchados. Trata la rivalidad como un deporte sano que afina tus habilidades, no como una guerra. Mantén la calma, busca una meta común y el forcejeo se vuelve progreso.</translation>
    </message>
    <message>
        <source>Sweet memories and innocent pleasures return. A childhood friend, a nostalgic place or a simple kindness warms your heart.  Playfulness heals.  A gift or a visit from someone dear may come your way.</source>
        <translation>Vuelven los dulces recuerdos y los placeres inocentes. Un amigo de la infancia, un lugar querido o un gesto amable te reconforta el corazón.  El juego sana.  Puede llegarte un regalo o la visita de alguien querido.</translation>
    </message>
    <message>
        <source>Generosity flows in both directions. You may be in a position to give help, or you may receive a loan, a gift or fair payment. Balance giving and taking so that nobody feels indebted. Your finances steady.</source>
        <translation>La generosidad fluye en ambas direcciones. Puedes estar en situación de ayudar, o recibir un préstamo, un regalo o un pago justo. Equilibra dar y recibir para que nadie se sienta en deuda. Tus finanzas se estabilizan.</translation>
    </message>
    <message>
        <source>You are moving away from troubled waters toward calmer shores. A transition, perhaps a journey or a change of job, brings relief even if it feels bittersweet. Leave behind what weighs you down. Peace of mind is on the way.</source>
        <translation>Te alejas de aguas revueltas hacia orillas más tranquilas. Una transición, quizá un viaje o un cambio de trabajo, trae alivio aunque sea agridulce. Deja atrás lo que te pesa. La paz interior está en camino.</translation>
    </message>
    <message>
        <source>Public recognition is yours. Your hard work is acknowledged and others look to you with admiration. A promotion, a win or praise may arrive.  Accept the applause with grace.  Confidence is attractive now, and your reputation opens new doors.</source>
        <translation>El reconocimiento público es tuyo. Tu esfuerzo se valora y los demás te miran con admiración. Puede llegar un ascenso, una victoria o un elogio.  Acepta el aplauso con elegancia.  La confianza resulta atractiva ahora, y tu reputación abre nuevas puertas.</translation>
    </message>
    <message>
        <source>Many choices shimmer before you, but some are only illusions. Daydreams and wishful thinking can distract you from what is real. Sort fantasy from fact before committing money or emotion. Pick one goal and pursue it.</source>
        <translation>Muchas opciones brillan ante ti, pero algunas son solo ilusiones. Las ensoñaciones y los deseos pueden distraerte de lo real. Separa la fantasía de los hechos antes de comprometer dinero o sentimientos. Elige una meta y persíguela.</translation>
    </message>
    <message>
        <source>Patience is required as your investment matures. You have planted seeds in work or finance, and now is the time to assess progress rather than harvest. A long-term view brings rewards, so do not dig up the garden too soon.</source>
        <translation>Hace falta paciencia mientras tu inversión madura. Has sembrado en el trabajo o en las finanzas, y ahora toca evaluar el avance, no cosechar. Mirar a largo plazo trae recompensas, así que no desentierres el jardín antes de tiempo.</translation>
    </message>
    <message>
        <source>Be alert to deception or hidden agendas. Someone may be trying to get away with something, or you may be tempted to cut corners. Strategy is useful, but honesty protects you best. Keep important documents and passwords safe.</source>
        <translation>Estate alerta ante engaños o intenciones ocultas. Alguien puede intentar salirse con la suya, o tú puedes sentir la tentación de tomar atajos. La estrategia es útil, pero la honestidad te protege mejor. Guarda bien tus documentos y contraseñas.</translation>
    </message>
    <message>
        <source>You must stand your ground. Others challenge your position, but you hold the higher ground and can defend it. Stay firm in your convictions. Perseverance wins the day, so do not back down from a fight worth having.</source>
        <translation>Debes mantenerte firme. Otros desafían tu posición, pero tú tienes la ventaja y puedes defenderla. Sé fiel a tus convicciones. La perseverancia se impone, así que no te retires de una lucha que merece la pena.</translation>
    </message>
    <message>
        <source>It is time to walk away from something that no longer fulfils you. Even if it looks successful from outside, your heart seeks deeper meaning.  Leaving takes courage.  A change of direction in work or love leads you toward what truly matters.</source>
        <translation>Es hora de alejarte de algo que ya no te llena. Aunque desde fuera parezca un éxito, tu corazón busca un sentido más hondo.  Irse requiere valor.  Un cambio de rumbo en el trabajo o en el amor te lleva hacia lo que de verdad importa.</translation>
    </message>
    <message>
        <source>Diligence pays off. Focus on mastering a skill, improving details and working steadily. Study, training or an apprenticeship brings future rewards. The income your dedication produces grows with your expertise.</source>
        <translation>La constancia da fruto. Céntrate en dominar una habilidad, pulir los detalles y trabajar con regularidad. El estudio, la formación o un aprendizaje traen recompensas futuras. Lo que ganas con tu dedicación crece con tu pericia.</translation>
    </message>
    <message>
        <source>You feel trapped, yet the bindings are mostly in your mind. Fear and self-doubt make options seem invisible. Look around; the way out is nearer than you think. Ask for help, challenge negative thoughts and step free.</source>
        <translation>Te sientes atrapado, pero las ataduras están sobre todo en tu mente. El miedo y la duda hacen invisibles las salidas. Mira a tu alrededor; la salida está más cerca de lo que crees. Pide ayuda, cuestiona los pensamientos negativos y libérate.</translation>
    </message>
    <message>
        <source>Things move quickly now. Messages and rapid developments bring news you have been waiting for. Act promptly, because opportunities fly past.  Momentum is on your side.  A long-distance romance or business deal may suddenly accelerate.</source>
        <translation>Las cosas se mueven rápido. Mensajes y avances veloces traen las noticias que esperabas. Actúa sin demora, porque las oportunidades pasan volando.  El impulso está de tu lado.  Un romance a distancia o un negocio puede acelerarse de repente.</translation>
    </message>
    <message>
        <source>This is the wish card. What you hoped for may come true, whether comfort, love or a rewarding job. Enjoy your good fortune, share it with others, and beware only of overindulgence in food or drink.</source>
        <translation>Es la carta de los deseos. Lo que esperabas puede hacerse realidad, ya sea bienestar, amor o un trabajo gratificante. Disfruta de tu buena suerte, compártela y cuídate solo de los excesos en comida o bebida.</translation>
    </message>
    <message>
        <source>Your discipline has paid off, and you can enjoy financial security and the fruits of your labour. Treat yourself to something beautiful. Solitude feels rich rather than lonely, and self-assurance draws admirers.</source>
        <translation>Tu disciplina ha dado fruto y puedes disfrutar de seguridad económica y del resultado de tu trabajo. Regálate algo bonito. La soledad se siente plena y no triste, y tu seguridad en ti atrae admiradores.</translation>
    </message>
    <message>
        <source>Anxiety and sleepless nights may trouble you. Most of the worry lives in your imagination, which exaggerates every fear. Talk to someone you trust and write down your thoughts.  Rest and gentle care for your health help a great deal.  Dawn always follows the darkest hour.</source>
        <translation>La ansiedad y las noches en vela pueden atormentarte. Casi toda la preocupación vive en tu imaginación, que exagera cada miedo. Habla con alguien de confianza y escribe tus pensamientos.  El descanso y cuidar con mimo tu salud ayudan mucho.  Tras la hora más oscura siempre amanece.</translation>
    </message>
    <message>
        <source>You are weary but nearly at the finish line. Past battles have made you cautious, yet resilience carries you through this final test. Guard your boundaries. One last push in your job or your love life secures what you have fought for.</source>
        <translation>Estás cansado, pero casi en la meta. Las batallas pasadas te han vuelto cauto, aunque tu resistencia te ayuda a superar esta última prueba. Protege tus límites. Un último empujón en el trabajo o en el amor asegura aquello por lo que has luchado.</translation>
    </message>
    <message>
        <source>Love, peace and happiness at home reach a high point. A rainbow of contentment arches over relationships and children. This is the happy ending you dreamed of; cherish it and share your gratitude openly.</source>
        <translation>El amor, la paz y la felicidad en casa llegan a su punto más alto. Un arcoíris de dicha se arquea sobre las relaciones y los niños. Es el final feliz con el que soñabas; atesóralo y muestra tu gratitud abiertamente.</translation>
    </message>
    <message>
        <source>Lasting wealth and family legacy come into focus. Inheritance, property and long-term security are highlighted. Traditions passed down through generations give your life stability.  Plan for the future with care.  Your success will benefit those you love for years.</source>
        <translation>La riqueza duradera y el legado familiar pasan a primer plano. La herencia, la propiedad y la seguridad a largo plazo destacan. Las tradiciones transmitidas dan estabilidad a tu vida.  Planea el futuro con cuidado.  Tu éxito beneficiará durante años a quienes amas.</translation>
    </message>
    <message>
        <source>A painful ending has reached its lowest point, and it cannot get worse from here. A betrayal or a defeat may leave you exhausted. Accept that this chapter is over. Recovery begins the moment you stop fighting what is finished.</source>
        <translation>Un final doloroso ha tocado fondo, y ya no puede empeorar. Una traición o una derrota puede dejarte agotado. Acepta que este capítulo ha terminado. La recuperación empieza en cuanto dejas de luchar contra lo que ya acabó.</translation>
    </message>
    <message>
        <source>You are carrying too much. Responsibilities pile up until the burden slows you down and harms your health. Delegate and put down what is not yours to carry. Success is close, but it should not cost you your close relationships.</source>
        <translation>Cargas con demasiado. Las responsabilidades se acumulan hasta frenarte y dañar tu salud. Delega y suelta lo que no te toca llevar. El éxito está cerca, pero no debe costarte tus relaciones más cercanas.</translation>
    </message>
    <message>
        <source>A new flow of love overflows from your heart. This marks a fresh romance, deep friendship, a birth or a spiritual awakening. Open yourself to feeling. Kindness you offer returns to you multiplied.</source>
        <translation>Un nuevo caudal de amor desborda tu corazón. Anuncia un romance, una amistad profunda, un nacimiento o un despertar espiritual. Ábrete a sentir. La bondad que ofreces vuelve a ti multiplicada.</translation>
    </message>
    <message>
        <source>A golden opportunity for prosperity appears. A new job, an investment or a business idea could lay the foundation for lasting wealth.  Be practical and ground your plans.  Health improves through sound habits. The seed you plant today can grow into something substantial.</source>
        <translation>Aparece una oportunidad de oro para prosperar. Un trabajo nuevo, una inversión o una idea de negocio puede sentar las bases de una riqueza duradera.  Sé práctico y aterriza tus planes.  Tu salud mejora con buenos hábitos. La semilla que plantas hoy puede crecer hasta ser algo grande.</translation>
    </message>
    <message>
        <source>Mental clarity cuts through confusion. A breakthrough idea, a truth revealed or a decisive victory is yours. Trust your intellect. This is an excellent moment to start a study, sign an agreement or argue your case.</source>
        <translation>La claridad mental corta la confusión. Una idea decisiva, una verdad revelada o una victoria clara es tuya. Confía en tu intelecto. Es un momento excelente para empezar unos estudios, firmar un acuerdo o defender tu postura.</translation>
    </message>
    <message>
        <source>A spark of inspiration ignites new enthusiasm. Creative energy is bursting forth, and a fresh venture wants to be born. Act on your idea while the fire is hot instead of waiting for perfect conditions. Romance and ambition both receive a vigorous boost, and your body feels strong.</source>
        <translation>Una chispa de inspiración enciende un nuevo entusiasmo. La energía creativa brota, y un proyecto nuevo quiere nacer. Actúa mientras el fuego está vivo en lugar de esperar condiciones perfectas. El amor y la ambición reciben un fuerte impulso, y te sientes con vigor.</translation>
    </message>
    <message>
        <source>You stay calm amid turbulent seas, and others lean on your diplomacy. Counsel from a kind, mature man steadies a shaky situation. Keep your feelings under control without suppressing them, and your compassion will earn deep respect at work and at home.</source>
        <translation>Mantienes la calma en un mar agitado, y los demás se apoyan en tu diplomacia. El consejo de un hombre bondadoso y maduro estabiliza una situación inestable. Controla tus sentimientos sin reprimirlos, y tu compasión te ganará un hondo respeto en el trabajo y en casa.</translation>
    </message>
    <message>
        <source>You have the business sense to make wealth grow and the generosity to share it. Backing from a reliable, prosperous man is possible. Be practical, disciplined and patient, and your financial security will be assured.  Enjoy the comforts you have earned.</source>
        <translation>Tienes olfato para hacer crecer la riqueza y generosidad para compartirla. Es posible el respaldo de un hombre fiable y próspero. Sé práctico, disciplinado y paciente, y tendrás asegurado tu bienestar económico.  Disfruta de las comodidades que te has ganado.</translation>
    </message>
    <message>
        <source>Clear thinking and truth rule the moment. Make decisions with logic and fairness, setting emotion aside. Legal or professional advice may come from an expert. Speak with precision and your words will carry weight.  Integrity is your strongest asset.</source>
        <translation>El pensamiento claro y la verdad gobiernan el momento. Decide con lógica y justicia, dejando de lado la emoción. Puede llegarte consejo legal o profesional de un experto. Habla con precisión y tus palabras tendrán peso.  La integridad es tu mayor fortaleza.</translation>
    </message>
    <message>
        <source>You inspire others with charisma and a clear plan. Take charge of a project and lead by example. An entrepreneurial opportunity may arise, so trust your instincts and act with honourable confidence.</source>
        <translation>Inspiras a los demás con carisma y un plan claro. Toma las riendas de un proyecto y predica con el ejemplo. Puede surgir una oportunidad de emprender, así que confía en tu instinto y actúa con confianza y honradez.</translation>
    </message>
    <message>
        <source>A romantic offer, an invitation or a message of love is approaching. Follow your heart and your imagination, for charm and creativity open doors. A proposal may be near. Make sure your idealism is matched by steady, sincere action.</source>
        <translation>Se acerca una propuesta romántica, una invitación o un mensaje de amor. Sigue a tu corazón y a tu imaginación, porque el encanto y la creatividad abren puertas. Puede estar cerca una declaración. Procura que tu idealismo vaya unido a actos sinceros y constantes.</translation>
    </message>
    <message>
        <source>This is not the time for shortcuts; reliability and patience win. Finances grow slowly but securely. A dependable person enters your life.  Stick to your plan and finish what you began.  Persistence is your ally.</source>
        <translation>No es momento de atajos; ganan la fiabilidad y la paciencia. Las finanzas crecen despacio pero seguras. Entra en tu vida una persona de fiar.  Sigue tu plan y termina lo que empezaste.  La constancia es tu aliada.</translation>
    </message>
    <message>
        <source>You are driven to achieve your goal quickly, and your sharp mind cuts through obstacles. Avoid rushing headlong or speaking too bluntly. News may arrive suddenly. Channel this energy with a little forethought.</source>
        <translation>Quieres alcanzar tu meta rápido, y tu mente aguda corta los obstáculos. Evita lanzarte de cabeza o hablar con demasiada dureza. Pueden llegar noticias de repente. Encauza esta energía con un poco de previsión.</translation>
    </message>
    <message>
        <source>Adventure calls and you are itching to answer. A journey, a move or a daring new venture excites you. Enthusiasm is contagious, but be careful not to start things you cannot finish.  Hasty words can burn bridges.  In love, expect a passionate, restless encounter.</source>
        <translation>La aventura llama y estás deseando responder. Un viaje, una mudanza o un proyecto atrevido te entusiasma. Tu ardor contagia, pero no empieces lo que no puedas terminar.  Las palabras precipitadas pueden quemar puentes.  En el amor, prepárate para un encuentro apasionado e inquieto.</translation>
    </message>
    <message>
        <source>A gentle surprise brings emotional news. A creative idea or an offer of friendship may arrive unexpectedly.  Stay open to your intuition and playful side.  A young person could bring delight into your day.</source>
        <translation>Una dulce sorpresa trae noticias emotivas. Una idea creativa o una oferta de amistad puede llegar sin avisar.  Mantente abierto a tu intuición y a tu lado juguetón.  Una persona joven puede alegrarte el día.</translation>
    </message>
    <message>
        <source>A new opportunity for learning or earning appears. Approach it with diligence and a student&apos;s curiosity. Practical training or a small investment can blossom into a real asset. Good news about money or a job may arrive. Ground your dreams in solid plans.</source>
        <translation>Aparece una oportunidad nueva de aprender o de ganar. Afróntala con esmero y la curiosidad de un estudiante. Una formación práctica o una pequeña inversión puede convertirse en un bien real. Pueden llegar buenas noticias de dinero o de trabajo. Ancla tus sueños en planes sólidos.</translation>
    </message>
    <message>
        <source>Curiosity drives you, and a restless mind wants answers. Ask questions, gather information and stay vigilant. Word of something may reach you soon, but check it before you act. Guard against gossip and careless remarks, and use your quick wit to learn rather than to wound.</source>
        <translation>La curiosidad te impulsa, y una mente inquieta quiere respuestas. Haz preguntas, reúne información y mantente alerta. Puede llegarte pronto una noticia, pero compruébala antes de actuar. Cuídate de los chismes y los comentarios descuidados, y usa tu ingenio para aprender, no para herir.</translation>
    </message>
    <message>
        <source>A creative spark or an invitation to explore something new awakens your adventurous side. Follow your curiosity without fear.  Free spirits flourish today.  Messages about travel, study or a new job may come soon.</source>
        <translation>Una chispa creativa o una invitación a explorar algo nuevo despierta tu lado aventurero. Sigue tu curiosidad sin miedo.  Los espíritus libres florecen hoy.  Pronto pueden llegar noticias de viajes, estudios o un trabajo nuevo.</translation>
    </message>
    <message>
        <source>Trust your intuition and care for others without losing yourself in their troubles. Someone tender and perceptive, often a woman, holds out comfort when you need it most.  Listen to your dreams, for they carry wisdom.  Emotional healing is quietly taking place in your home and your heart.</source>
        <translation>Confía en tu intuición y cuida de los demás sin perderte en sus problemas. Alguien tierno y perceptivo, a menudo una mujer, te ofrece consuelo cuando más lo necesitas.  Escucha tus sueños, porque traen sabiduría.  Una sanación emocional ocurre en silencio en tu hogar y en tu corazón.</translation>
    </message>
    <message>
        <source>You balance work and home with warmth and competence, creating comfort for those you love. Financial independence grows through sensible choices and a down-to-earth attitude to spending. Take time for your body, good food and the outdoors. Generosity makes your home a haven.</source>
        <translation>Equilibras trabajo y hogar con calidez y competencia, y das bienestar a quienes amas. La independencia económica crece con decisiones sensatas y una actitud práctica ante el gasto. Dedica tiempo a tu cuerpo, a la buena comida y al aire libre. La generosidad hace de tu hogar un refugio.</translation>
    </message>
    <message>
        <source>You see through pretence and speak the truth without cruelty. Experience, including old sorrow, has made you wise rather than bitter. Advice from a clear-headed, independent woman proves valuable. Set firm boundaries at work and in love, and decide from facts rather than sentiment.</source>
        <translation>Ves más allá de las apariencias y dices la verdad sin crueldad. La experiencia, incluso una vieja pena, te ha hecho sabio en lugar de amargo. El consejo de una mujer lúcida e independiente resulta valioso. Pon límites firmes en el trabajo y en el amor, y decide por los hechos más que por el sentimiento.</translation>
    </message>
    <message>
        <source>You attract attention, lead with courage and inspire others with your warmth. A vibrant, self-assured woman could become an ally or a friend.  Own your power and passion.  Your social life and your career both shine brightly now, and your vitality is high.</source>
        <translation>Atraes las miradas, lideras con valor e inspiras a otros con tu calidez. Una mujer vital y segura de sí puede ser tu aliada o amiga.  Asume tu poder y tu pasión.  Tu vida social y tu carrera brillan ahora, y rebosas vitalidad.</translation>
    </message>
    <message>
        <source>There is a need for maintaining a good budget and taking care of finances. You are juggling several demands, from bills to deadlines, and staying flexible keeps everything in motion. Prioritize, adapt to changes and do not overcommit. Balance between work and rest protects your health.</source>
        <translation>Hace falta llevar un buen presupuesto y cuidar tus finanzas. Haces malabares con muchas exigencias, de las facturas a las fechas límite, y ser flexible mantiene todo en marcha. Prioriza, adáptate a los cambios y no te comprometas de más. El equilibrio entre trabajo y descanso protege tu salud.</translation>
    </message>
</context>
<context>
    <name>CardDescReversed</name>
    <message>
        <source>Change is knocking, yet you are holding the door shut.  Clinging to a role, a routine or a bond that has run its course only drags out the ending and keeps you stuck. Notice where fear of loss is stopping you. Release it gently, and the renewal you have been postponing can finally begin.</source>
        <translation>El cambio llama a la puerta, pero tú la mantienes cerrada.  Aferrarte a un papel, una rutina o un vínculo que ya cumplió su ciclo solo alarga el final y te deja atascado. Fíjate dónde te frena el miedo a perder. Suéltalo con suavidad, y la renovación que aplazas podrá empezar por fin.</translation>
    </message>
    <message>
        <source>Solitude has turned into isolation. You may have withdrawn so far that loved ones feel shut out, or you may dodge the quiet reflection you need by staying busy. Reach out to one trusted person today. Balance time alone with company, and your inner voice grows clearer again.</source>
        <translation>La soledad se ha vuelto aislamiento. Quizá te has retirado tanto que tus seres queridos se sienten excluidos, o evitas la reflexión que necesitas manteniéndote ocupado. Acércate hoy a una persona de confianza. Equilibra el tiempo a solas con la compañía, y tu voz interior volverá a oírse clara.</translation>
    </message>
    <message>
        <source>Self-doubt drowns out the call. You may judge yourself too harshly or refuse to learn from an old mistake, so the same lesson keeps returning. At work, a decision is delayed while you hesitate. Forgive yourself first; the fresh start is waiting for your answer.</source>
        <translation>La duda ahoga la llamada. Quizá te juzgas con demasiada dureza o te niegas a aprender de un viejo error, y la misma lección vuelve una y otra vez. En el trabajo, una decisión se retrasa mientras dudas. Perdónate primero; el nuevo comienzo espera tu respuesta.</translation>
    </message>
    <message>
        <source>Something is out of balance. An unfair decision, a dispute over money or a delay in a legal matter may frustrate you. Look honestly at your own part too, for avoiding responsibility only prolongs the trouble. Check every document twice and insist calmly on what is fair.</source>
        <translation>Algo está desequilibrado. Una decisión injusta, una disputa de dinero o un retraso en un asunto legal puede frustrarte. Mira también con honestidad tu parte, porque eludir la responsabilidad solo alarga el problema. Revisa cada documento dos veces y reclama con calma lo que es justo.</translation>
    </message>
    <message>
        <source>Your inner fire burns low today. Self-doubt or fatigue may tempt you to give in, or frustration may flare into harsh words you regret.  Rebuild your confidence from within.  Your health asks for gentleness. Courage is still there, quietly waiting for you to call on it again.</source>
        <translation>Tu fuego interior arde débil hoy. La duda o el cansancio pueden tentarte a rendirte, o la frustración estallar en palabras duras que lamentas.  Reconstruye tu confianza desde dentro.  Tu salud pide suavidad. El valor sigue ahí, esperando en silencio a que vuelvas a llamarlo.</translation>
    </message>
    <message>
        <source>Balance has slipped. Excess in work, food, spending or arguments pulls you off centre, and haste makes things worse. A clash at home or at work comes from mixing what will not blend. Step back, realign your priorities and let healing return at its own slow pace.</source>
        <translation>El equilibrio se ha perdido. El exceso de trabajo, comida, gastos o discusiones te descentra, y la prisa lo empeora. Un choque en casa o en el trabajo viene de mezclar lo que no se mezcla. Da un paso atrás, reordena tus prioridades y deja que la curación vuelva a su ritmo.</translation>
    </message>
    <message>
        <source>A leap taken without looking could land you in trouble, or fear may keep you at the edge when it is time to jump. Check the details before you sign, spend or travel. Naive trust can be exploited now. Find the middle ground between recklessness and hesitation, then take one careful step.</source>
        <translation>Un salto sin mirar puede meterte en líos, o el miedo puede dejarte en el borde cuando toca saltar. Revisa los detalles antes de firmar, gastar o viajar. Alguien puede aprovecharse de tu ingenuidad. Busca el punto medio entre la imprudencia y la duda, y da un paso con cuidado.</translation>
    </message>
    <message>
        <source>The reins are slipping. Scattered goals or clashing desires pull you in different directions, and progress stalls.  Anger or forcing your way may backfire at work and in love.  Stop and ask where you really want to go. Once your will is gathered again, the road opens before you.</source>
        <translation>Las riendas se te escapan. Metas dispersas o deseos enfrentados tiran de ti en distintas direcciones, y el avance se detiene.  La ira o forzar las cosas puede volverse en tu contra.  Detente y pregúntate adónde quieres ir de verdad. Cuando reúnas tu voluntad, el camino se abrirá ante ti.</translation>
    </message>
    <message>
        <source>Release is within reach. You begin to see an unhealthy habit, a debt or a controlling bond for what it is, and you find the strength to step away. Old cravings may tug once more before they let go. Face your shadow honestly and reclaim your power, one choice at a time.</source>
        <translation>La liberación está a tu alcance. Empiezas a ver un hábito dañino, una deuda o un vínculo dominante tal como es, y encuentras fuerza para alejarte. Las viejas ansias pueden tirar una vez más antes de soltarte. Mira tu sombra con honestidad y recupera tu poder, decisión a decisión.</translation>
    </message>
    <message>
        <source>Authority has turned rigid or has gone missing. A boss or a parent may be too controlling, or you may lack the discipline to keep your own plan. Order collapses without care, and money slips away. Lead with fairness rather than force, and build a structure that can bend.</source>
        <translation>La autoridad se ha vuelto rígida o ha desaparecido. Un jefe o un padre puede controlar demasiado, o te falta disciplina para seguir tu propio plan. Sin cuidado, el orden se derrumba y el dinero se escapa. Dirige con justicia y no con fuerza, y construye una estructura que sepa ceder.</translation>
    </message>
    <message>
        <source>Your creative well feels dry. You may give so much care to others that you neglect yourself, or lean on someone else for comfort you could give yourself. Spending can run ahead of income. Return to nature, nourish your body, and abundance will start to flow again.</source>
        <translation>Tu fuente creativa parece seca. Quizá das tanto a los demás que te descuidas, o buscas en otro un consuelo que podrías darte tú. Los gastos pueden adelantarse a los ingresos. Vuelve a la naturaleza, nutre tu cuerpo, y la abundancia volverá a fluir.</translation>
    </message>
    <message>
        <source>You are stalling without gaining anything from the wait. Resisting a needed pause, or prolonging one out of indecision, keeps you hanging in place.  A sacrifice you keep making may no longer serve anyone.  Be honest about what you avoid. Once you choose, the delay at work or in love ends.</source>
        <translation>Estás estancado sin ganar nada con la espera. Resistirte a una pausa necesaria, o alargarla por indecisión, te deja colgado.  Un sacrificio que sigues haciendo quizá ya no sirve a nadie.  Sé honesto con lo que evitas. En cuanto elijas, terminará el retraso en el trabajo o en el amor.</translation>
    </message>
    <message>
        <source>Old rules feel too tight. You may question a tradition, an institution or advice that no longer fits your own beliefs. Following your path is healthy, but rebellion for its own sake costs you allies. At work, an unusual approach can succeed if well prepared. Trust your inner teacher.</source>
        <translation>Las viejas reglas te aprietan. Quizá cuestionas una tradición, una institución o un consejo que ya no encaja con tus creencias. Seguir tu camino es sano, pero rebelarte por rebelarte te cuesta aliados. En el trabajo, un enfoque poco común puede salir bien si lo preparas. Confía en tu maestro interior.</translation>
    </message>
    <message>
        <source>Your inner voice is being drowned out. Noise, other people&apos;s opinions or feelings you push aside cut you off from your intuition. Secrets may be kept from you, or you may be hiding your own. Make time for silence before deciding about money or love; the answer is already within you.</source>
        <translation>Tu voz interior queda ahogada. El ruido, las opiniones ajenas o los sentimientos que apartas te separan de tu intuición. Puede que te oculten secretos, o que tú escondas los tuyos. Busca silencio antes de decidir sobre dinero o amor; la respuesta ya está dentro de ti.</translation>
    </message>
    <message>
        <source>Harmony is strained. Values may not line up in a relationship or partnership, and a choice made for convenience begins to chafe.  Talk openly before distance grows.  Love yourself too, for a bond between two people lasts only when each of them is whole.</source>
        <translation>La armonía se resiente. Los valores quizá no encajan en una relación o sociedad, y una elección hecha por comodidad empieza a incomodar.  Habla con franqueza antes de que crezca la distancia.  Quiérete también, porque un vínculo solo dura cuando cada uno está entero.</translation>
    </message>
    <message>
        <source>Your talents are there but lie unused, or your plans lack focus. Beware of someone who dazzles with words while hiding their motives, and be just as honest with yourself. Scattered energy drains your results at work. Gather your tools, set one clear aim, and your power returns.</source>
        <translation>Tus talentos están ahí pero sin usar, o tus planes carecen de foco. Cuidado con quien deslumbra con palabras y oculta sus motivos, y sé igual de honesto contigo. La energía dispersa merma tus resultados. Reúne tus herramientas, fija una meta clara y tu poder volverá.</translation>
    </message>
    <message>
        <source>Confusion begins to clear. Fears that haunted you lose their grip, and a deception or a muddle comes to light. Old anxieties may surface in dreams first; let them go rather than push them down. Trust what you now see plainly, and move forward with steadier steps.</source>
        <translation>La confusión empieza a aclararse. Los miedos que te rondaban pierden fuerza, y un engaño o un embrollo sale a la luz. Viejas inquietudes pueden asomar primero en sueños; déjalas ir en lugar de reprimirlas. Confía en lo que ahora ves con claridad y avanza con paso más firme.</translation>
    </message>
    <message>
        <source>Hope feels far away. Discouragement after a setback may make you doubt yourself and lose faith in your plans. Your health and spirit need kindness rather than pressure. Reconnect with what once inspired you, however small. The light has not gone out; it waits for you to look up again.</source>
        <translation>La esperanza parece lejana. El desánimo tras un tropiezo puede hacerte dudar de ti y de tus planes. Tu salud y tu ánimo necesitan amabilidad, no presión. Reconecta con lo que antes te inspiraba, aunque sea poco. La luz no se ha apagado; espera a que vuelvas a mirar arriba.</translation>
    </message>
    <message>
        <source>You may be propping up walls that are already cracking. Fearing change, you delay the inevitable, or a crisis is only narrowly avoided. Heed the warning. Upheaval can also happen within, as old beliefs break and make way for new ones. Rebuild on firm ground before the next storm.</source>
        <translation>Quizá apuntalas muros que ya se agrietan. Por miedo al cambio aplazas lo inevitable, o una crisis se evita por poco. Haz caso del aviso. La sacudida también puede ser interior, cuando viejas creencias se rompen y dejan sitio a otras. Reconstruye sobre suelo firme antes de la próxima tormenta.</translation>
    </message>
    <message>
        <source>A goal is almost reached, yet the last step keeps slipping away. Loose ends, a shortcut you took or a fear of moving on may delay completion. Finish what remains before starting something new. Travel plans may stall. Honour how far you have come, and closure will follow soon.</source>
        <translation>Una meta está casi lograda, pero el último paso se escapa. Cabos sueltos, un atajo o el miedo a seguir adelante retrasan el final. Termina lo que queda antes de empezar algo nuevo. Los planes de viaje pueden atascarse. Valora lo lejos que has llegado, y el cierre llegará pronto.</translation>
    </message>
    <message>
        <source>The wheel turns against you for a while. A stroke of bad luck or a change you did not welcome may upset your plans, and resisting it only makes the ride rougher.  Look at the pattern that keeps repeating and break it.  Money needs caution now. Better days follow.</source>
        <translation>La rueda gira en tu contra por un tiempo. Un golpe de mala suerte o un cambio no deseado puede alterar tus planes, y resistirte solo hace el viaje más duro.  Observa el patrón que se repite y rómpelo.  Con el dinero, prudencia. Vendrán días mejores.</translation>
    </message>
    <message>
        <source>A bond feels out of balance. Misunderstanding, distrust or unequal effort may strain a romance, a friendship or a business partnership. Speak honestly about what each of you needs. If harmony cannot return, remember to treat yourself with love too.</source>
        <translation>Un vínculo se siente desequilibrado. Malentendidos, desconfianza o un esfuerzo desigual pueden tensar un romance, una amistad o una sociedad. Di con franqueza lo que cada uno necesita. Si la armonía no vuelve, recuerda tratarte a ti mismo con amor.</translation>
    </message>
    <message>
        <source>Indecision has grown into confusion. Too much information or conflicting advice leaves you unable to choose, and the stalemate costs you your peace of mind. Take off the blindfold and face the facts. Even an imperfect decision is better than more delay.</source>
        <translation>La indecisión se ha vuelto confusión. Demasiada información o consejos opuestos te impiden elegir, y el bloqueo te cuesta la paz. Quítate la venda y mira los hechos. Incluso una decisión imperfecta es mejor que más demora.</translation>
    </message>
    <message>
        <source>Fear of the unknown keeps your plans at home. You may lack a clear plan, or choose safety over growth. Look inward and ask what you truly want; smaller, personal goals may suit you now.  Planning turns restlessness into progress.</source>
        <translation>El miedo a lo desconocido deja tus planes en casa. Quizá te falta un plan claro, o eliges la seguridad antes que crecer. Mira hacia dentro y pregúntate qué quieres; metas más pequeñas y personales pueden irte bien.  Planificar convierte la inquietud en avance.</translation>
    </message>
    <message>
        <source>The party has gone on a little too long. Overindulgence, gossip or a third person coming between friends may sour your circle. You may also need time alone, away from social demands.  Keep confidences and drink in moderation.  True friends stay when the noise dies down.</source>
        <translation>La fiesta se alarga un poco de más. Los excesos, los chismes o una tercera persona entre amigos pueden agriar tu círculo. Quizá también necesites tiempo a solas, lejos de compromisos sociales.  Guarda las confidencias y bebe con moderación.  Los amigos de verdad se quedan cuando se apaga el ruido.</translation>
    </message>
    <message>
        <source>Teamwork breaks down. Misunderstanding, poor planning or someone not doing their share slows a shared project. Working alone is tempting but costly. Clarify roles, listen to each other and agree on standards before you go on.</source>
        <translation>El trabajo en equipo se rompe. Malentendidos, mala planificación o alguien que no hace su parte frenan un proyecto común. Trabajar solo tienta, pero sale caro. Aclara los papeles, escucha a los demás y acuerda criterios comunes antes de seguir.</translation>
    </message>
    <message>
        <source>The worst of the heartache is easing. You begin to forgive, to release an old hurt and to feel hopeful again. If you have pushed grief down, let it surface now so that it can pass.  Kind words mend what silence could not.  Optimism slowly returns to your heart.</source>
        <translation>Lo peor de la pena se alivia. Empiezas a perdonar, a soltar una vieja herida y a sentir esperanza otra vez. Si has reprimido el dolor, déjalo salir ahora para que pase.  Las palabras amables curan lo que el silencio no pudo.  El optimismo vuelve despacio a tu corazón.</translation>
    </message>
    <message>
        <source>The ships you are waiting for are delayed. Obstacles, poor foresight or playing too small may frustrate your plans for expansion. Do not give up on distant goals. Review your route, prepare for setbacks and be patient with slow news from abroad.</source>
        <translation>Los barcos que esperas se retrasan. Obstáculos, falta de previsión o pensar en pequeño pueden frustrar tus planes de expansión. No renuncies a metas lejanas. Revisa tu ruta, prepárate para contratiempos y ten paciencia con las noticias lentas del extranjero.</translation>
    </message>
    <message>
        <source>You are stirring from a long spell of apathy. An offer you ignored comes into view again, and you feel ready to take it. Withdraw only long enough to know your own heart, then say yes to what truly moves you.</source>
        <translation>Despiertas de una larga apatía. Una oferta que ignoraste vuelve a aparecer, y te sientes listo para aceptarla. Retírate solo lo justo para conocer tu corazón, y luego di sí a lo que de verdad te conmueve.</translation>
    </message>
    <message>
        <source>Your grip on money swings too far, too loose or too tight. Overspending can drain your savings, while greed or fear of loss keeps you guarded and alone.  Find a healthy middle.  Share where it helps, protect what matters and stop trying to control every detail.</source>
        <translation>Tu manejo del dinero se va a un extremo, demasiado suelto o demasiado apretado. Gastar de más puede vaciar tus ahorros, mientras la codicia o el miedo a perder te dejan cerrado y solo.  Busca un punto medio sano.  Comparte donde ayude, protege lo importante y deja de querer controlarlo todo.</translation>
    </message>
    <message>
        <source>Rest has been put off too long, and exhaustion shows. Restlessness keeps you from the calm you need. Slow down before burn-out forces you to. Recovery begins with one quiet hour.</source>
        <translation>El descanso se ha aplazado demasiado y el agotamiento se nota. La inquietud te aleja de la calma que necesitas. Frena antes de que el desgaste te obligue. La recuperación empieza con una hora tranquila.</translation>
    </message>
    <message>
        <source>The celebration feels muted. Tension at home or a change of plans may unsettle family life. Find harmony within yourself first, and a smaller, more personal joy will follow. Stability returns with patience.</source>
        <translation>La celebración suena apagada. Tensiones en casa o un cambio de planes pueden inquietar la vida familiar. Busca primero la armonía en ti, y vendrá una alegría más pequeña y personal. La estabilidad vuelve con paciencia.</translation>
    </message>
    <message>
        <source>The mourning is coming to an end. You are ready to accept a loss, forgive yourself and look at what remains; the two full cups behind you are finally in view. Reach out to friends who have waited for you. Moving on begins with one step.</source>
        <translation>El duelo está llegando a su fin. Estás listo para aceptar una pérdida, perdonarte y ver lo que queda; por fin ves las dos copas llenas detrás de ti. Busca a los amigos que te han esperado. Seguir adelante empieza con un paso.</translation>
    </message>
    <message>
        <source>The hardest times are passing. A financial loss begins to mend, help arrives and you feel welcome again. If you feel poor in spirit rather than in money, seek warmth and meaning. Let others in; you do not have to manage alone.</source>
        <translation>Los peores tiempos van pasando. Una pérdida económica empieza a repararse, llega ayuda y vuelves a sentirte acogido. Si la pobreza es más interior que material, busca calor y sentido. Deja entrar a los demás; no tienes que arreglártelas solo.</translation>
    </message>
    <message>
        <source>A quarrel is ready to be settled. You may want to make amends or let an old resentment go, yet pride can still keep a wound open, so take the first step. At work, an apology or a compromise restores trust.  Peace costs less than another battle.</source>
        <translation>Una disputa está lista para resolverse. Quizá quieras reparar algo o soltar un viejo rencor, pero el orgullo puede mantener la herida abierta, así que da tú el primer paso. En el trabajo, una disculpa o un acuerdo devuelve la confianza.  La paz cuesta menos que otra batalla.</translation>
    </message>
    <message>
        <source>The conflict moves inward, or you avoid it altogether. Tension you do not voice only builds up. Clear the air with respect rather than silence. At work, agreement is within reach once everyone stops fighting for the last word.</source>
        <translation>El conflicto se vuelve hacia dentro, o lo evitas por completo. La tensión que no expresas solo crece. Despeja el ambiente con respeto y no con silencio. En el trabajo, el acuerdo está cerca en cuanto todos dejen de pelear por la última palabra.</translation>
    </message>
    <message>
        <source>The past holds you a little too tightly, and nostalgia keeps you from living today. Forgive old hurts and carry only the sweetest memories forward.  Let play into your life again.  The present needs you.</source>
        <translation>El pasado te sujeta un poco demasiado, y la nostalgia te impide vivir el hoy. Perdona viejas heridas y llévate solo los recuerdos más dulces.  Deja que el juego vuelva a tu vida.  El presente te necesita.</translation>
    </message>
    <message>
        <source>Giving and taking have fallen out of balance. A gift may come with strings, or a debt may go unpaid. Do not give more than you can afford. Look after your own needs as well, and fairness will return.</source>
        <translation>Dar y recibir se han desequilibrado. Un regalo puede venir con condiciones, o una deuda quedar sin pagar. No des más de lo que puedes permitirte. Atiende también tus necesidades, y la justicia volverá.</translation>
    </message>
    <message>
        <source>You know you must move on, yet something holds you back. Unfinished business or resistance to change keeps you in rough waters. Settle what you can, then let go. The journey may be inward, a quiet change of heart.</source>
        <translation>Sabes que debes seguir adelante, pero algo te retiene. Asuntos pendientes o la resistencia al cambio te mantienen en aguas agitadas. Resuelve lo que puedas y luego suelta. El viaje puede ser interior, un discreto cambio interior.</translation>
    </message>
    <message>
        <source>Recognition may be slow to arrive, or praise may go to your head. Measure success by your own values rather than by applause. A dent in your reputation passes if you stay humble.  Quiet achievement counts as much as public victory.</source>
        <translation>El reconocimiento puede tardar, o los elogios subírsete a la cabeza. Mide el éxito por tus valores y no por el aplauso. Una mancha en tu reputación pasará si sigues siendo humilde.  El logro discreto cuenta tanto como la victoria pública.</translation>
    </message>
    <message>
        <source>The illusions are clearing. After a time of too many choices, you see what truly matters and what was only a dream. Align your plans with your values. A decision about money or love grows easier once the mist lifts.</source>
        <translation>Las ilusiones se disipan. Tras un tiempo de demasiadas opciones, ves lo que de verdad importa y lo que solo era un sueño. Alinea tus planes con tus valores. Una decisión de dinero o de amor se vuelve más fácil cuando se levanta la niebla.</translation>
    </message>
    <message>
        <source>Impatience may tempt you to give up before the harvest. Effort that brings little reward calls for a review, not despair. Check whether the time and money you invest fit your long-term goals. Adjust, then keep tending.</source>
        <translation>La impaciencia puede tentarte a rendirte antes de la cosecha. Un esfuerzo con poca recompensa pide una revisión, no desesperación. Comprueba si el tiempo y el dinero que inviertes encajan con tus metas a largo plazo. Ajusta y sigue cultivando.</translation>
    </message>
    <message>
        <source>A secret is coming to light. Someone may be caught cutting corners, or you may feel ready to come clean yourself. Beware of fooling yourself as well as others. Honesty now spares you a harder lesson later. Check your accounts.</source>
        <translation>Un secreto sale a la luz. Alguien puede quedar al descubierto tomando atajos, o quizá tú estés listo para confesar. Cuidado con engañarte a ti tanto como a los demás. La honestidad ahora te ahorra una lección más dura. Revisa tus cuentas.</translation>
    </message>
    <message>
        <source>You feel worn out from defending your position. Pressure piles up and you may be tempted to give in. Choose which battles truly matter and let the rest go. Rest renews your resolve, and support comes when you ask.</source>
        <translation>Estás agotado de defender tu posición. La presión se acumula y puedes sentir la tentación de ceder. Elige qué batallas importan de verdad y deja el resto. El descanso renueva tu determinación, y el apoyo llega cuando lo pides.</translation>
    </message>
    <message>
        <source>You hesitate at the door. Fear of the unknown may keep you in a situation you have outgrown, or you may drift away without knowing why.  Give it one more honest try, or leave with purpose.  Either way, listen to what your heart really seeks.</source>
        <translation>Dudas en la puerta. El miedo a lo desconocido puede retenerte en una situación que ya se te quedó pequeña, o puedes ir a la deriva sin saber por qué.  Haz un último intento sincero, o vete con un propósito.  En cualquier caso, escucha lo que busca de verdad tu corazón.</translation>
    </message>
    <message>
        <source>Hard work loses its direction. Perfectionism, boredom or rushing may spoil the quality of what you make. Step back and ask what you are working toward. Learning for your own growth rewards you more than repetition.</source>
        <translation>El trabajo duro pierde su rumbo. El perfeccionismo, el aburrimiento o las prisas pueden estropear la calidad de lo que haces. Da un paso atrás y pregúntate hacia dónde trabajas. Aprender para crecer te recompensa más que repetir.</translation>
    </message>
    <message>
        <source>Self-made limits begin to fall away. You see that many restrictions came from your own fears, and a new perspective sets you free. Quiet your inner critic. With every step you take, fear loses its hold and your options grow.</source>
        <translation>Los límites que tú mismo pusiste empiezan a caer. Ves que muchas restricciones venían de tus miedos, y una nueva mirada te libera. Calla a tu crítico interior. Con cada paso, el miedo pierde fuerza y tus opciones crecen.</translation>
    </message>
    <message>
        <source>Momentum slows. Delays, crossed messages or stalled travel plans may frustrate you. Do not force the pace.  Use the pause to check your aim.  Once things are aligned, the speed returns and news from afar finally reaches you.</source>
        <translation>El impulso se frena. Retrasos, mensajes cruzados o viajes detenidos pueden frustrarte. No fuerces el ritmo.  Usa la pausa para revisar tu rumbo.  Cuando todo esté alineado, la velocidad volverá y las noticias de lejos llegarán por fin.</translation>
    </message>
    <message>
        <source>A wish comes true but feels hollow, or you seek contentment in possessions and indulgence. Happiness is an inner state more than a prize. Count your blessings and look after your health.</source>
        <translation>Un deseo se cumple pero suena hueco, o buscas la satisfacción en las posesiones y los excesos. La felicidad es más un estado interior que un premio. Cuenta tus bendiciones y cuida tu salud.</translation>
    </message>
    <message>
        <source>Independence may turn into overwork. You may hustle so hard that you forget to enjoy what you have built, or spend beyond your means. Value yourself for more than your income. Rest in your own garden again.</source>
        <translation>La independencia puede derivar en exceso de trabajo. Quizá te esfuerzas tanto que olvidas disfrutar de lo que has construido, o gastas por encima de tus medios. Valórate por algo más que tus ingresos. Vuelve a descansar en tu jardín.</translation>
    </message>
    <message>
        <source>Worries you have kept to yourself weigh on you more than ever, or you are at last beginning to release them. Secrets and old fears lose power once spoken.  Seek support, talk things through and protect your sleep.  The night is ending, and hope returns with the morning light.</source>
        <translation>Las preocupaciones que guardas te pesan más que nunca, o por fin empiezas a soltarlas. Los secretos y los viejos miedos pierden fuerza al decirlos.  Busca apoyo, habla de ello y protege tu sueño.  La noche termina, y la esperanza vuelve con la luz de la mañana.</translation>
    </message>
    <message>
        <source>You are close to exhaustion. Constant vigilance may have made you defensive or suspicious of everyone. Draw on your inner reserves, but do not carry on alone. Lower your guard with those you trust. Rest, and the last stretch gets easier.</source>
        <translation>Estás al borde del agotamiento. La vigilancia constante puede haberte vuelto defensivo o desconfiado con todos. Recurre a tus reservas, pero no sigas solo. Baja la guardia con la gente de tu confianza. Descansa, y el último tramo será más fácil.</translation>
    </message>
    <message>
        <source>Harmony at home is disturbed. Values may not line up, or family members feel distant from one another. Do not chase a perfect picture. Honest talk and small acts of care bring the rainbow back within reach.</source>
        <translation>La armonía del hogar está alterada. Los valores quizá no encajan, o los miembros de la familia se sienten distantes. No persigas una imagen perfecta. Hablar con sinceridad y pequeños gestos de cariño devuelven el arcoíris a tu alcance.</translation>
    </message>
    <message>
        <source>Family money or property may stir up trouble. A dispute over an inheritance, a risky investment or a loss of security can unsettle the household.  Keep agreements clear and in writing.  Do not put wealth before the people you love. Stability is rebuilt slowly and with care.</source>
        <translation>El dinero o los bienes de la familia pueden traer problemas. Una disputa por una herencia, una inversión arriesgada o una pérdida de seguridad puede sacudir el hogar.  Deja los acuerdos claros y por escrito.  No pongas la riqueza por delante de quienes amas. La estabilidad se reconstruye despacio y con cuidado.</translation>
    </message>
    <message>
        <source>The worst is behind you, and recovery has begun. Still, resisting an ending that has already happened delays your healing. Let the past rest. Strength returns step by step, and new hope rises from the ground you stand on.</source>
        <translation>Lo peor ha pasado, y la recuperación ha empezado. Aun así, resistirte a un final que ya ocurrió retrasa tu curación. Deja descansar el pasado. La fuerza vuelve paso a paso, y una nueva esperanza nace del suelo que pisas.</translation>
    </message>
    <message>
        <source>You try to do it all, and the load is too heavy. Refusing to delegate can lead to burn-out. Set down what you can. When you share the burden, your energy and your relationships recover, and your goals come closer.</source>
        <translation>Intentas hacerlo todo, y la carga pesa demasiado. Negarte a delegar puede llevarte al agotamiento. Suelta lo que puedas. Cuando compartes el peso, tu energía y tus relaciones se recuperan, y tus metas se acercan.</translation>
    </message>
    <message>
        <source>Your feelings may be blocked or held back. Turn the love inward first; self-care and honest tears open the cup. A new relationship may take time to flow. Listen to your intuition.</source>
        <translation>Tus sentimientos pueden estar bloqueados o contenidos. Dirige primero el amor hacia ti; cuidarte y llorar con sinceridad abren la copa. Un amor nuevo puede tardar en fluir. Escucha tu intuición.</translation>
    </message>
    <message>
        <source>An opportunity for money or work may slip away through poor planning. A deal may fall through or a new job be delayed.  Check the figures before you commit.  Look after your health with steady habits. Another chance will come, and better preparation will help you take it.</source>
        <translation>Una oportunidad de dinero o de trabajo puede escaparse por falta de planificación. Un trato puede caerse o un empleo nuevo retrasarse.  Revisa las cifras antes de comprometerte.  Cuida tu salud con hábitos constantes. Vendrá otra ocasión, y prepararte mejor te ayudará a aprovecharla.</translation>
    </message>
    <message>
        <source>Clarity is clouded. Confusion, a misunderstanding or a hasty judgement may lead you astray. Rethink an idea before you put it to others. Inner clarity comes first; the right words follow once your thoughts are clear.</source>
        <translation>La claridad se nubla. La confusión, un malentendido o un juicio precipitado pueden desviarte. Replantea una idea antes de presentarla a otros. Primero llega la claridad interior; las palabras justas siguen cuando tus pensamientos están claros.</translation>
    </message>
    <message>
        <source>The spark is there but struggles to catch. Delays, distractions or a lack of direction may keep a new venture from taking off. Do not force the flame, and do not let it go out either. Nurse your idea quietly until the time is right. Your energy may dip, so rest and look after your body.</source>
        <translation>La chispa está ahí, pero le cuesta prender. Retrasos, distracciones o falta de rumbo pueden impedir que un proyecto despegue. No fuerces la llama, ni dejes que se apague. Cuida tu idea en silencio hasta que llegue su momento. Tu energía puede bajar, así que descansa y cuida tu cuerpo.</translation>
    </message>
    <message>
        <source>Emotions run beneath a calm surface. Moodiness, suppressed feelings or someone who manipulates with charm may unsettle you. Turn compassion toward yourself as well as others. At work and at home, steadiness returns once you admit what you truly feel.</source>
        <translation>Las emociones corren bajo una superficie tranquila. Los cambios de humor, los sentimientos reprimidos o alguien que manipula con encanto pueden inquietarte. Dirige la compasión también hacia ti. En el trabajo y en casa, la calma vuelve cuando admites lo que de verdad sientes.</translation>
    </message>
    <message>
        <source>Wealth may become an obsession, or poor money sense may cost you. Stubbornness or greed, yours or a powerful man&apos;s, can spoil a deal. Keep your finances transparent. True security comes from good judgement and generosity, not from hoarding.</source>
        <translation>La riqueza puede volverse obsesión, o la mala cabeza para el dinero salirte cara. La terquedad o la codicia, tuya o de un hombre poderoso, puede arruinar un trato. Ten unas finanzas transparentes. La verdadera seguridad viene del buen juicio y la generosidad, no de acumular.</translation>
    </message>
    <message>
        <source>A sharp mind can turn cold or cruel. Beware of someone who uses authority or clever words to manipulate. You may also hold a truth you have not yet spoken.  Seek fair advice.  Let your decisions be firm, but never without compassion.</source>
        <translation>Una mente aguda puede volverse fría o cruel. Cuidado con quien usa la autoridad o las palabras hábiles para manipular. Quizá también guardas una verdad que aún no has dicho.  Busca un consejo justo.  Que tus decisiones sean firmes, pero nunca sin compasión.</translation>
    </message>
    <message>
        <source>Impatience or high demands may turn leadership into pressure. Avoid acting on impulse or pushing others too hard, for ruthless haste costs loyalty. Set realistic goals and lead with warmth, not force.</source>
        <translation>La impaciencia o la exigencia excesiva pueden convertir el liderazgo en presión. Evita actuar por impulso o exigir demasiado a otros: la prisa despiadada cuesta lealtades. Fija metas realistas y dirige con calidez, no con fuerza.</translation>
    </message>
    <message>
        <source>Romance may be more fantasy than fact. Moodiness, jealousy or promises that are not kept can disappoint you. Check that a proposal is sincere before you commit. Ground your dreams in actions that show real care.</source>
        <translation>El romance quizá sea más fantasía que realidad. Cambios de humor, celos o promesas incumplidas pueden decepcionarte. Comprueba que una propuesta es sincera antes de comprometerte. Aterriza tus sueños en actos de cariño real.</translation>
    </message>
    <message>
        <source>Steady work may have turned into a rut. Boredom, laziness or perfectionism can stall your progress. Stay disciplined but allow some change.  Small new steps break the routine.  Your finances need attention.</source>
        <translation>El trabajo constante puede haberse estancado. Aburrimiento, pereza o perfeccionismo frenan tu avance. Mantén la disciplina, pero permite algún cambio.  Pequeños pasos nuevos rompen la rutina.  Tus finanzas necesitan atención.</translation>
    </message>
    <message>
        <source>Restless energy scatters in all directions. Impulsive words or rushing ahead may cause mistakes. Slow down before burn-out sets in. Think first, then act; your goal stays within reach.</source>
        <translation>Una energía inquieta se dispersa en todas direcciones. Las palabras impulsivas o las prisas pueden causar errores. Baja el ritmo antes de agotarte. Piensa primero y luego actúa; tu meta sigue a tu alcance.</translation>
    </message>
    <message>
        <source>Passion burns without direction. Haste, scattered plans or frustrating delays may halt a journey or a venture. Channel your fire into one project you truly care about.  Think before you speak.  In love, restlessness may leave a partner feeling unsure.</source>
        <translation>La pasión arde sin rumbo. Las prisas, los planes dispersos o los retrasos frustrantes pueden frenar un viaje o un proyecto. Dirige tu fuego a un solo proyecto que de verdad te importe.  Piensa antes de hablar.  En el amor, la inquietud puede dejar inseguro a tu pareja.</translation>
    </message>
    <message>
        <source>An idea or a feeling waits quietly, unspoken. You may doubt your intuition or block your creativity.  Be patient with your inner child.  Emotional news could arrive late, or immaturity may cause a small upset.</source>
        <translation>Una idea o un sentimiento aguarda en silencio, sin expresarse. Quizá dudas de tu intuición o bloqueas tu creatividad.  Ten paciencia con tu niño interior.  Las noticias emotivas pueden llegar tarde, o la inmadurez causar un pequeño disgusto.</translation>
    </message>
    <message>
        <source>Progress is slow. Procrastination or a lack of focus may keep a promising plan from growing. Learn from what did not work rather than giving up. Study steadily, and news about money or a job may still come. Put one practical step into action today.</source>
        <translation>El avance es lento. La desidia o la falta de foco impiden crecer a un plan prometedor. Aprende de lo que no funcionó en lugar de rendirte. Estudia con constancia, y aún pueden llegar noticias de dinero o de trabajo. Da hoy un paso práctico.</translation>
    </message>
    <message>
        <source>Words may outrun actions. Plenty of talk with little follow-through, hasty remarks or gossip can cause trouble. Take time to express yourself clearly. Check rumours before you pass them on, and think twice before speaking sharply. Let curiosity lead to learning, not to quarrels.</source>
        <translation>Las palabras van por delante de los hechos. Mucha charla y poca acción, comentarios precipitados o chismes pueden causar problemas. Tómate tiempo para expresarte con claridad. Comprueba los rumores antes de repetirlos y piensa dos veces antes de hablar con dureza. Que la curiosidad lleve a aprender, no a discutir.</translation>
    </message>
    <message>
        <source>A new idea is still forming. A lack of direction or self-doubt may hold back your plans.  Redirect your energy.  News about travel, study or a job may be delayed. Nurture the spark and the right moment will come.</source>
        <translation>Una idea nueva aún se está formando. La falta de rumbo o la duda frenan tus planes.  Redirige tu energía.  Las noticias de viajes, estudios o trabajo pueden retrasarse. Cuida la chispa y llegará el momento justo.</translation>
    </message>
    <message>
        <source>Care for others may have turned into self-neglect. Taking on everyone&apos;s troubles leaves you drained, and your own feelings go unheard, even by you.  Turn your tenderness inward for a while.  Beware of dependence in a relationship. Rest and listening to your own heart bring back your calm.</source>
        <translation>Cuidar de otros puede haberte llevado a descuidarte. Cargar con los problemas de todos te agota, y tus propios sentimientos quedan sin escuchar, incluso por ti.  Dirige tu ternura hacia dentro por un tiempo.  Cuidado con la dependencia en una relación. Descansar y escuchar a tu corazón te devuelve la calma.</translation>
    </message>
    <message>
        <source>Home and work pull in different directions. Juggling both, you may neglect yourself or smother those you care for. Watch spending driven by worry. Reclaim your independence and make time for your body, good food and rest. A balanced home begins with a balanced you.</source>
        <translation>Hogar y trabajo tiran en direcciones opuestas. Al hacer malabares con ambos, quizá te descuidas o agobias a quienes cuidas. Vigila los gastos que nacen de la preocupación. Recupera tu independencia y dedica tiempo a tu cuerpo, a la buena comida y al descanso. Un hogar equilibrado empieza por ti.</translation>
    </message>
    <message>
        <source>Sharp words may cut more than intended. Old sorrow can harden into bitterness, or emotion may cloud the clear judgement you usually show. Beware of cold criticism at work and in love, from others or from yourself. Listen before you decide, and let honesty come with kindness again.</source>
        <translation>Las palabras afiladas pueden herir más de lo que quieres. Una vieja pena puede endurecerse en amargura, o la emoción nublar tu juicio, normalmente claro. Cuidado con la crítica fría en el trabajo y en el amor, de otros o de ti mismo. Escucha antes de decidir, y vuelve a unir sinceridad y amabilidad.</translation>
    </message>
    <message>
        <source>Your confidence flickers. You may feel drained, jealous or demanding, or you may retreat and hide your light.  Rebuild your sense of self quietly.  Take time for your health. Once you trust yourself again, your warmth and energy return to your work and social life.</source>
        <translation>Tu confianza titubea. Quizá te sientes agotado, celoso o exigente, o te retiras y escondes tu luz.  Reconstruye en silencio tu autoestima.  Dedica tiempo a tu salud. Cuando vuelvas a confiar en ti, tu calidez y tu energía volverán a tu trabajo y tu vida social.</translation>
    </message>
    <message>
        <source>You are juggling more than you can handle. Overcommitment and disorganisation let bills, deadlines or promises slip through your fingers. Stop and decide what matters most, then drop what does not. Watch your budget closely. Rest is not a luxury; your health depends on it.</source>
        <translation>Haces malabares con más de lo que puedes manejar. Con tantos compromisos y tanto desorden, facturas, plazos o promesas se te escapan entre los dedos. Detente, decide qué importa más y suelta lo demás. Vigila de cerca tu presupuesto. El descanso no es un lujo; tu salud depende de él.</translation>
    </message>
    <message>
        <source>The sunshine is dimmed but not gone. Success may arrive later than hoped, or your mood may dip for a while.  Do not let a passing cloud hide what you have achieved.  Let your inner child play for a while, and honest feelings restore your warmth.</source>
        <translation>El sol está velado, pero no se ha ido. El éxito puede llegar más tarde de lo esperado, o tu ánimo bajar un tiempo.  No dejes que una nube pasajera oculte lo que has logrado.  Deja jugar un rato a tu niño interior, y los sentimientos sinceros te devolverán el calor.</translation>
    </message>
</context>
<context>
    <name>CardName</name>
    <message>
        <source>Death</source>
        <translation>La Muerte</translation>
    </message>
    <message>
        <source>The Hermit</source>
        <translation>El Ermitaño</translation>
    </message>
    <message>
        <source>Judgement</source>
        <translation>El Juicio</translation>
    </message>
    <message>
        <source>Justice</source>
        <translation>La Justicia</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>La Fuerza</translation>
    </message>
    <message>
        <source>Temperance</source>
        <translation>La Templanza</translation>
    </message>
    <message>
        <source>The Fool</source>
        <translation>El Loco</translation>
    </message>
    <message>
        <source>The Chariot</source>
        <translation>El Carro</translation>
    </message>
    <message>
        <source>The Devil</source>
        <translation>El Diablo</translation>
    </message>
    <message>
        <source>The Emperor</source>
        <translation>El Emperador</translation>
    </message>
    <message>
        <source>The Empress</source>
        <translation>La Emperatriz</translation>
    </message>
    <message>
        <source>The Hanged Man</source>
        <translation>El Colgado</translation>
    </message>
    <message>
        <source>The Hierophant</source>
        <translation>El Hierofante</translation>
    </message>
    <message>
        <source>The High Priestess</source>
        <translation>La Sacerdotisa</translation>
    </message>
    <message>
        <source>The Lovers</source>
        <translation>Los Enamorados</translation>
    </message>
    <message>
        <source>The Magician</source>
        <translation>El Mago</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>The Star</source>
        <translation>La Estrella</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>The Tower</source>
        <translation>La Torre</translation>
    </message>
    <message>
        <source>The World</source>
        <translation>El Mundo</translation>
    </message>
    <message>
        <source>Wheel of Fortune</source>
        <translation>La Rueda de la Fortuna</translation>
    </message>
    <message>
        <source>Two of Cups</source>
        <translation>Dos de Copas</translation>
    </message>
    <message>
        <source>Two of Swords</source>
        <translation>Dos de Espadas</translation>
    </message>
    <message>
        <source>Two of Wands</source>
        <translation>Dos de Bastos</translation>
    </message>
    <message>
        <source>Three of Cups</source>
        <translation>Tres de Copas</translation>
    </message>
    <message>
        <source>Three of Pentacles</source>
        <translation>Tres de Oros</translation>
    </message>
    <message>
        <source>Three of Swords</source>
        <translation>Tres de Espadas</translation>
    </message>
    <message>
        <source>Three of Wands</source>
        <translation>Tres de Bastos</translation>
    </message>
    <message>
        <source>Four of Cups</source>
        <translation>Cuatro de Copas</translation>
    </message>
    <message>
        <source>Four of Pentacles</source>
        <translation>Cuatro de Oros</translation>
    </message>
    <message>
        <source>Four of Swords</source>
        <translation>Cuatro de Espadas</translation>
    </message>
    <message>
        <source>Four of Wands</source>
        <translation>Cuatro de Bastos</translation>
    </message>
    <message>
        <source>Five of Cups</source>
        <translation>Cinco de Copas</translation>
    </message>
    <message>
        <source>Five of Pentacles</source>
        <translation>Cinco de Oros</translation>
    </message>
    <message>
        <source>Five of Swords</source>
        <translation>Cinco de Espadas</translation>
    </message>
    <message>
        <source>Five of Wands</source>
        <translation>Cinco de Bastos</translation>
    </message>
    <message>
        <source>Six of Cups</source>
        <translation>Seis de Copas</translation>
    </message>
    <message>
        <source>Six of Pentacles</source>
        <translation>Seis de Oros</translation>
    </message>
    <message>
        <source>Six of Swords</source>
        <translation>Seis de Espadas</translation>
    </message>
    <message>
        <source>Six of Wands</source>
        <translation>Seis de Bastos</translation>
    </message>
    <message>
        <source>Seven of Cups</source>
        <translation>Siete de Copas</translation>
    </message>
    <message>
        <source>Seven of Pentacles</source>
        <translation>Siete de Oros</translation>
    </message>
    <message>
        <source>Seven of Swords</source>
        <translation>Siete de Espadas</translation>
    </message>
    <message>
        <source>Seven of Wands</source>
        <translation>Siete de Bastos</translation>
    </message>
    <message>
        <source>Eight of Cups</source>
        <translation>Ocho de Copas</translation>
    </message>
    <message>
        <source>Eight of Pentacles</source>
        <translation>Ocho de Oros</translation>
    </message>
    <message>
        <source>Eight of Swords</source>
        <translation>Ocho de Espadas</translation>
    </message>
    <message>
        <source>Eight of Wands</source>
        <translation>Ocho de Bastos</translation>
    </message>
    <message>
        <source>Nine of Cups</source>
        <translation>Nueve de Copas</translation>
    </message>
    <message>
        <source>Nine of Pentacles</source>
        <translation>Nueve de Oros</translation>
    </message>
    <message>
        <source>Nine of Swords</source>
        <translation>Nueve de Espadas</translation>
    </message>
    <message>
        <source>Nine of Wands</source>
        <translation>Nueve de Bastos</translation>
    </message>
    <message>
        <source>Ten of Cups</source>
        <translation>Diez de Copas</translation>
    </message>
    <message>
        <source>Ten of Pentacles</source>
        <translation>Diez de Oros</translation>
    </message>
    <message>
        <source>Ten of Swords</source>
        <translation>Diez de Espadas</translation>
    </message>
    <message>
        <source>Ten of Wands</source>
        <translation>Diez de Bastos</translation>
    </message>
    <message>
        <source>Ace of Cups</source>
        <translation>As de Copas</translation>
    </message>
    <message>
        <source>Ace of Pentacles</source>
        <translation>As de Oros</translation>
    </message>
    <message>
        <source>Ace of Swords</source>
        <translation>As de Espadas</translation>
    </message>
    <message>
        <source>Ace of Wands</source>
        <translation>As de Bastos</translation>
    </message>
    <message>
        <source>King of Cups</source>
        <translation>Rey de Copas</translation>
    </message>
    <message>
        <source>King of Pentacles</source>
        <translation>Rey de Oros</translation>
    </message>
    <message>
        <source>King of Swords</source>
        <translation>Rey de Espadas</translation>
    </message>
    <message>
        <source>King of Wands</source>
        <translation>Rey de Bastos</translation>
    </message>
    <message>
        <source>Knight of Cups</source>
        <translation>Caballo de Copas</translation>
    </message>
    <message>
        <source>Knight of Pentacles</source>
        <translation>Caballo de Oros</translation>
    </message>
    <message>
        <source>Knight of Swords</source>
        <translation>Caballo de Espadas</translation>
    </message>
    <message>
        <source>Knight of Wands</source>
        <translation>Caballo de Bastos</translation>
    </message>
    <message>
        <source>Page of Cups</source>
        <translation>Sota de Copas</translation>
    </message>
    <message>
        <source>Page of Pentacles</source>
        <translation>Sota de Oros</translation>
    </message>
    <message>
        <source>Page of Swords</source>
        <translation>Sota de Espadas</translation>
    </message>
    <message>
        <source>Page of Wands</source>
        <translation>Sota de Bastos</translation>
    </message>
    <message>
        <source>Queen of Cups</source>
        <translation>Reina de Copas</translation>
    </message>
    <message>
        <source>Queen of Pentacles</source>
        <translation>Reina de Oros</translation>
    </message>
    <message>
        <source>Queen of Swords</source>
        <translation>Reina de Espadas</translation>
    </message>
    <message>
        <source>Queen of Wands</source>
        <translation>Reina de Bastos</translation>
    </message>
    <message>
        <source>Two of Pentacles</source>
        <translation>Dos de Oros</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos; is not a number of cards for --history</source>
        <translation>«%1» no es un número de cartas para --history</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1 needs a graphical display and found none (neither DISPLAY nor WAYLAND_DISPLAY is set); --today prints the card of the day without one.</source>
        <translation>%1 necesita una pantalla gráfica y no encontró ninguna (no están definidas ni DISPLAY ni WAYLAND_DISPLAY); --today muestra la carta del día sin pantalla.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display platform &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation>%1 no pudo abrir una ventana en la plataforma de pantalla «%2»; --today muestra la carta del día sin ventana.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display; --today prints the card of the day without one.</source>
        <translation>%1 no pudo abrir una ventana en la pantalla; --today muestra la carta del día sin ventana.</translation>
    </message>
    <message>
        <source>%1 could not open a window on the display &quot;%2&quot;; --today prints the card of the day without one.</source>
        <translation>%1 no pudo abrir una ventana en la pantalla «%2»; --today muestra la carta del día sin ventana.</translation>
    </message>
    <message>
        <source>--today, --history and --decks cannot be used together</source>
        <translation>--today, --history y --decks no se pueden usar juntos</translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Uso: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Prueba «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format for --history (csv, json or markdown)</source>
        <translation>«%1» no es un formato para --history (csv, json o markdown)</translation>
    </message>
    <message>
        <source>--format goes with --history</source>
        <translation>--format va con --history</translation>
    </message>
    <message>
        <source>Usage: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Shows a tarot card of the day: once a day, at the time you choose, a new card
with its reading.

  --today     print the current card&apos;s name and reading, then exit;
              needs no display, draws nothing and changes nothing
  --history [N]
              print the last N cards of the day (all when N is not given),
              newest first, one &quot;YYYY-MM-DD  Card name&quot; a line, then exit;
              needs no display and changes nothing
  --format=csv|json|markdown
              with --history: print the journal with the notes as CSV (RFC 4180),
              JSON or Markdown: date, card id, English name, reversed, note
  --decks     list the installed decks of card pictures, one a line: id, name,
              cards found out of 78 and folder; a deck that cannot be read with
              its file, line and reason; then exit
  -h, --help  print this help, then exit
  --version   print the version, then exit
  /STARTUP    a start from the session&apos;s autostart entry: with &quot;Start at
              system tray&quot; ticked, the program starts in the notification area

Qt&apos;s own options (-platform, -style, -reverse and the like) are passed on to Qt.

Exit status: 0 on success, 1 when --today finds no card, the journal of past cards
cannot be read or there is no display,
2 for a command line that cannot be understood.
</source>
        <extracomment>The output of --help, for a terminal: keep the lines under 80 columns and the options, &quot;/STARTUP&quot; and &quot;YYYY-MM-DD&quot; as they are; %1 is the program&apos;s file name.</extracomment>
        <translation>Uso: %1 [--today | --history [--format=FORMAT] [N] | --decks | --help | --version] [/STARTUP]
Muestra una carta de tarot del día: una vez al día, a la hora que elijas, una
carta nueva con su lectura.

  --today     muestra el nombre y la lectura de la carta actual y termina;
              no necesita pantalla, no saca ninguna carta ni cambia nada
  --history [N]
              muestra las últimas N cartas del día (todas si no se indica N),
              la más reciente primero, una línea «AAAA-MM-DD  Nombre» por
              carta, y termina; no necesita pantalla ni cambia nada
  --format=csv|json|markdown
              con --history: muestra el diario con las notas en CSV (RFC 4180),
              JSON o Markdown: fecha, id de carta, nombre en inglés, invertida,
              nota
  --decks     muestra las barajas de imágenes instaladas, una por línea: id,
              nombre, cartas encontradas de 78 y carpeta; una baraja ilegible con
              su archivo, línea y motivo; y termina
  -h, --help  muestra esta ayuda y termina
  --version   muestra la versión y termina
  /STARTUP    un inicio desde la entrada de autoarranque de la sesión: con
              «Iniciar en la bandeja» marcado, el programa se inicia
              en el área de notificación

Las opciones propias de Qt (-platform, -style, -reverse y similares) se pasan a Qt.

Estado de salida: 0 si todo va bien, 1 si --today no encuentra carta, si el diario
de cartas pasadas no se puede leer o si no hay pantalla,
2 si la línea de comandos no se entiende.
</translation>
    </message>
</context>
<context>
    <name>PastCardsCommand</name>
    <message>
        <source>No card has been recorded yet; each card of the day is recorded when it is drawn.</source>
        <translation>Todavía no hay ninguna carta anotada; cada carta del día se anota cuando se saca.</translation>
    </message>
    <message>
        <source>Note: 1 line of %1 could not be read and was skipped.</source>
        <translation>Nota: 1 línea de %1 no se pudo leer y se ha omitido.</translation>
    </message>
    <message>
        <source>Note: %1 lines of %2 could not be read and were skipped.</source>
        <translation>Nota: %1 líneas de %2 no se pudieron leer y se han omitido.</translation>
    </message>
    <message>
        <source>The journal of past cards %1 could not be read: %2.</source>
        <translation>No se pudo leer el diario de cartas pasadas %1: %2.</translation>
    </message>
    <message>
        <source>The journal of past cards %1 holds no line that reads as a card.</source>
        <translation>El diario de cartas pasadas %1 no tiene ninguna línea que se lea como una carta.</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>&amp;Deck</source>
        <translation>&amp;Baraja</translation>
    </message>
</context>
<context>
    <name>StartupRegistration</name>
    <message>
        <source>Error %1 opening key</source>
        <translation>Error %1 al abrir la entrada</translation>
    </message>
    <message>
        <source>Error %1 setting key</source>
        <translation>Error %1 al escribir la entrada</translation>
    </message>
</context>
<context>
    <name>TodayCard</name>
    <message>
        <source>No card has been drawn yet; start KV Free Augurix to draw the first one.</source>
        <translation>Todavía no se ha sacado ninguna carta; inicia KV Free Augurix para sacar la primera.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read, so the current card is unknown.</source>
        <translation>No se pudo leer el archivo de configuración %1, así que la carta actual es desconocida.</translation>
    </message>
    <message>
        <source>The stored card &quot;%1&quot; in %2 is damaged; the next start of KV Free Augurix draws a new card.</source>
        <translation>La carta guardada «%1» en %2 está dañada; el próximo inicio de KV Free Augurix sacará una carta nueva.</translation>
    </message>
    <message>
        <source>Note: the settings file %1 could not be read in full.</source>
        <translation>Nota: el archivo de configuración %1 no se pudo leer entero.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Puede que haya una actualización de este programa</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>¿Quieres buscar una actualización?</translation>
    </message>
</context>
<context>
    <name>WindowModule</name>
    <message>
        <source>%1 cannot open its windows: %2</source>
        <translation>%1 no puede abrir sus ventanas: %2</translation>
    </message>
    <message>
        <source>%1 cannot open its windows: its module %2 was found in none of %3; reinstall the program.</source>
        <translation>%1 no puede abrir sus ventanas: su módulo %2 no está en ninguna de %3; vuelve a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>augurix</name>
    <message>
        <source>reversed</source>
        <translation>invertida</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>%1 (%2), %3</source>
        <translation>%1 (%2), %3</translation>
    </message>
</context>
<context>
    <name>augurix::AboutBox</name>
    <message>
        <source>Tarot cards are one of the ancient and most traditional forms of divination; their origin goes back to ancient Egypt. KV Free Augurix predicts your fortune for a particular day. It is simple, with an easy interface, and takes only two to five minutes: you enter the time details and the program does the rest.</source>
        <translation>Las cartas del tarot son una de las formas de adivinación más antiguas y tradicionales; su origen se remonta al antiguo Egipto. KV Free Augurix predice tu suerte para un día concreto. Es sencillo, fácil de usar y solo lleva de dos a cinco minutos: tú indicas la hora y el programa hace el resto.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here.</source>
        <translation>Pon la marca de tu sitio en este programa.  Más fidelidad y más visitas para tu sitio. Pon aquí el nombre &amp;  el enlace de tu sitio.</translation>
    </message>
    <message>
        <source>Click Here for more info on Co-branding</source>
        <translation>Más información sobre el co-branding</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>augurix::Application</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya está en marcha</translation>
    </message>
</context>
<context>
    <name>augurix::DbusDesktopNotifier</name>
    <message>
        <source>Show</source>
        <extracomment>The button of the card&apos;s desktop notification that brings the window up.</extracomment>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>augurix::DeckChoice</name>
    <message>
        <source>%1: the deck &quot;%2&quot; chosen for the card pictures is not installed; the built-in pictures stand in until it is back.</source>
        <translation>%1: la baraja «%2» elegida para las imágenes de las cartas no está instalada; las imágenes propias la sustituyen hasta que vuelva.</translation>
    </message>
</context>
<context>
    <name>augurix::HistoryWindow</name>
    <message>
        <source>%1 - History</source>
        <translation>%1 - Historial</translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation>Augurix del día</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The journal of past cards could not be read.</source>
        <translation>No se pudo leer el diario de cartas pasadas.</translation>
    </message>
    <message>
        <source>No card has been recorded yet.</source>
        <translation>Todavía no hay ninguna carta anotada.</translation>
    </message>
    <message>
        <source>Past cards</source>
        <translation>Cartas pasadas</translation>
    </message>
    <message>
        <source>None of its lines reads as a day and a card.</source>
        <translation>Ninguna de sus líneas se lee como un día y una carta.</translation>
    </message>
    <message>
        <source>CSV, for spreadsheets (*.csv)</source>
        <translation>CSV, para hojas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Diario</translation>
    </message>
    <message>
        <source>&amp;Patterns</source>
        <translation>&amp;Tendencias</translation>
    </message>
    <message>
        <source>&amp;Export Journal...</source>
        <translation>&amp;Exportar diario...</translation>
    </message>
    <message>
        <source>Past car&amp;ds</source>
        <translation>Cartas &amp;pasadas</translation>
    </message>
    <message>
        <source>&amp;Copy Card</source>
        <translation>C&amp;opiar carta</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Nota</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The notes file %1 could not be read; notes cannot be written now.</source>
        <translation>No se pudo leer el archivo de notas %1; ahora no se pueden escribir notas.</translation>
    </message>
    <message>
        <source>Notes cannot be kept.</source>
        <translation>No se pueden guardar notas.</translation>
    </message>
    <message>
        <source>The note could not be saved in %1.</source>
        <translation>No se pudo guardar la nota en %1.</translation>
    </message>
    <message>
        <source>Export Journal</source>
        <translation>Exportar diario</translation>
    </message>
    <message>
        <source>The journal could not be exported to %1: %2</source>
        <translation>No se pudo exportar el diario a %1: %2</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
</context>
<context>
    <name>augurix::MainWindow</name>
    <message>
        <source>Join our tarot forum! Visit %1 now.</source>
        <translation>¡Únete a nuestro foro de tarot! Visita %1 ahora.</translation>
    </message>
    <message>
        <source>Are You Sure To Quit Augurix ?</source>
        <translation>¿Seguro que quieres salir de Augurix?</translation>
    </message>
    <message>
        <source>Augurix of the Day</source>
        <translation>Augurix del día</translation>
    </message>
    <message>
        <source>Card Name</source>
        <extracomment>Stands in the card&apos;s place until the first card is drawn.</extracomment>
        <translation>Nombre de la carta</translation>
    </message>
    <message>
        <source>Desc</source>
        <extracomment>Stands in the reading&apos;s place until the first card is drawn.</extracomment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set Augurix</source>
        <translation>Configurar Augurix</translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation>Hora de mostrar</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Let KV Free Augurix show your Lucky Tarot Card for the Day! Set the time and other display settings here.</source>
        <translation>¡Deja que KV Free Augurix te muestre tu carta de la suerte del día! Ajusta aquí la hora y la forma de mostrarla.</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de inicio</translation>
    </message>
    <message>
        <source>Run at start-up</source>
        <translation>Iniciar con la sesión</translation>
    </message>
    <message>
        <source>Start at system tray</source>
        <translation>Iniciar en la bandeja</translation>
    </message>
    <message>
        <source>Don&apos;t run at start-up</source>
        <translation>No iniciar con la sesión</translation>
    </message>
    <message>
        <source>&amp;Show Augurix</source>
        <translation>&amp;Mostrar Augurix</translation>
    </message>
    <message>
        <source>Display Session</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Display every 24 hours</source>
        <translation>Mostrar cada 24 horas</translation>
    </message>
    <message>
        <source>Display every 1 hour</source>
        <translation>Mostrar cada hora</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Co-Brand Options</source>
        <translation>Co-branding</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Pon tu sitio en este programa.  Más fidelidad y visitas para tu sitio. Pon aquí el nombre &amp;  el enlace de tu sitio. Detalles en «Ayuda».</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Más información sobre el co-branding.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Notify at Display Time</source>
        <translation>&amp;Avisar a la hora de mostrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visítanos en línea</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>D&amp;onar</translation>
    </message>
    <message>
        <source>Recent</source>
        <extracomment>The tip of the icon in the notification area.</extracomment>
        <translation>Reciente</translation>
    </message>
    <message>
        <source>Open Decks Folder</source>
        <translation>Abrir la carpeta de barajas</translation>
    </message>
    <message>
        <source>Catch &amp;Up Missed Draws</source>
        <translation>&amp;Recuperar tiradas perdidas</translation>
    </message>
    <message>
        <source>&amp;Copy Card</source>
        <translation>C&amp;opiar carta</translation>
    </message>
    <message>
        <source>&amp;Reversed Cards</source>
        <translation>Cartas &amp;invertidas</translation>
    </message>
</context>
<context>
    <name>augurix::PatternsPage</name>
    <message>
        <source>&amp;Span</source>
        <translation>&amp;Periodo</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Ca&amp;rds, the most frequent first</source>
        <translation>Ca&amp;rtas, las más frecuentes primero</translation>
    </message>
    <message>
        <source>Cards, the most frequent first</source>
        <translation>Cartas, las más frecuentes primero</translation>
    </message>
    <message>
        <source>Shares</source>
        <translation>Proporciones</translation>
    </message>
    <message>
        <source>No card was recorded in this span.</source>
        <translation>No se anotó ninguna carta en este periodo.</translation>
    </message>
    <message>
        <source>1 card, on %1.</source>
        <translation>1 carta, el %1.</translation>
    </message>
    <message>
        <source>%1 cards, from %2 to %3.</source>
        <translation>%1 cartas, del %2 al %3.</translation>
    </message>
    <message>
        <source>%1: once</source>
        <translation>%1: una vez</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 veces</translation>
    </message>
    <message>
        <source>Major arcana</source>
        <translation>Arcanos mayores</translation>
    </message>
    <message>
        <source>Wands</source>
        <translation>Bastos</translation>
    </message>
    <message>
        <source>Cups</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Swords</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Pentacles</source>
        <translation>Oros</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>Invertidas</translation>
    </message>
</context>
<context>
    <name>augurix::SettingsPanel</name>
    <message>
        <source>Please Enter Correct Date !</source>
        <translation>¡Introduce una fecha correcta!</translation>
    </message>
</context>
<context>
    <name>augurix::ShareChart</name>
    <message>
        <source>Shares of the cards</source>
        <translation>Proporciones de las cartas</translation>
    </message>
    <message>
        <source>%1: %2 of %3, %4 %</source>
        <translation>%1: %2 de %3, %4 %</translation>
    </message>
    <message>
        <source>No cards in this span.</source>
        <translation>No hay cartas en este periodo.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>augurix::SupportScreen</name>
    <message>
        <source>Programs like this one can only be made and kept up with your support. The best support is to visit %1 often and join its forum discussions.</source>
        <translation>Programas como este solo pueden crearse y mantenerse con tu apoyo. El mejor apoyo es visitar %1 a menudo y participar en los debates de su foro.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and activities. Without your visits these programs cannot be kept up.</source>
        <translation>Visita %1 con regularidad y participa en sus debates y actividades. Sin tus visitas estos programas no pueden mantenerse.</translation>
    </message>
    <message>
        <source>%1 is a free online forum on every esoteric subject. To help develop and maintain this software, please visit it regularly.</source>
        <translation>%1 es un foro gratuito en línea sobre todos los temas esotéricos. Para ayudar a desarrollar y mantener este programa, visítalo con regularidad.</translation>
    </message>
    <message>
        <source>%1 needs your help: visit it regularly and join its discussions, and you help us keep up and develop more programs like this one.</source>
        <translation>%1 necesita tu ayuda: visítalo con regularidad y participa en sus debates, y nos ayudarás a mantener y crear más programas como este.</translation>
    </message>
    <message>
        <source>Click here to visit %1 now</source>
        <translation>Visita %1 ahora</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
